/*---------------------------------------------------------------------------*\
    Velmora: viscoelastic flow toolkit for OpenFOAM
    SPDX-License-Identifier: GPL-3.0-or-later
\*---------------------------------------------------------------------------*/

#include "twoDimFDStencil.H"

// * * * * * * * * * * * * * Private Member Functions  * * * * * * * * * * * //

void Foam::twoDimFDStencil::checkDirection() const
{
    if (twoDim_ && dir_ > 1)
    {
        FatalErrorInFunction
            << "the problem is two dimensional,"
            << "direction has to be between 0 or 1" << "dir is " << dir_
            << abort(FatalError);
    }
}


// * * * * * * * * * * * * * * * * Constructors  * * * * * * * * * * * * * * //

Foam::twoDimFDStencil::twoDimFDStencil()
:
    twoDimFDStencil(false, 0, -1)
{}


Foam::twoDimFDStencil::twoDimFDStencil
(
    const bool twoDim,
    const label dir,
    const label cellLabel
)
:
    twoDimFDStencil(twoDim, scalarField(twoDim ? 3 : 9, Zero), dir, cellLabel)
{}


Foam::twoDimFDStencil::twoDimFDStencil
(
    const bool twoDim,
    const scalarField& heights,
    const label dir,
    const label cellLabel
)
:
    twoDim_(twoDim),
    heights_(heights),
    dir_(dir),
    cellLabel_(cellLabel),
    ends_()
{
    checkDirection();
}


// * * * * * * * * * * * * * * * Member Functions  * * * * * * * * * * * * * //

Foam::labelVector Foam::twoDimFDStencil::nextCell
(
    const HFStencil::orientation o
) const
{
    labelVector ijk(1, 1, twoDim_ ? 0 : 1);
    ijk[dir_] = (o == HFStencil::positive) ? 2 : 0;
    return ijk;
}


Foam::scalar Foam::twoDimFDStencil::addColumnHeight
(
    const UList<scalar>& values
)
{
    // Stride of the column direction and of the two in-plane indices
    label strides[3] = {1, 3, 9};
    label nIndices = 3;

    if (values.size() == 27)
    {
        if (dir_ < 0 || dir_ > 2 || heights_.size() != 9)
        {
            FatalErrorInFunction
                << "dir has to be between zero and 2 " << "dir_ : " << dir_
                << abort(FatalError);
        }
    }
    else if (values.size() == 9 && dir_ >= 0 && dir_ <= 1)
    {
        nIndices = 2;
    }
    else
    {
        FatalErrorInFunction
            << "stencil size should be 9 for the 2D case "
            << "or 27 for the 3D case the size is " << values.size()
            << abort(FatalError);
    }

    // In-plane strides in increasing order
    label inPlane[2] = {0, 0};
    label n = 0;
    for (label d = 0; d < nIndices; ++d)
    {
        if (d != dir_)
        {
            inPlane[n++] = strides[d];
        }
    }
    const label centre = strides[dir_];
    const label nq = (nIndices == 3) ? 3 : 1;

    scalar sum = 0;
    for (label q = 0; q < nq; ++q)
    {
        for (label p = 0; p < 3; ++p)
        {
            const scalar v = values[centre + p*inPlane[0] + q*inPlane[1]];
            heights_[p + 3*q] += v;
            sum += v;
        }
    }

    return sum/heights_.size();
}


Foam::scalar Foam::twoDimFDStencil::calcCurvature(const scalar delta) const
{
    const scalarField& h = heights_;

    if (h.size() == 9)
    {
        const scalar Hx = (h[5] - h[3])/2;
        const scalar Hy = (h[7] - h[1])/2;
        const scalar Hxx = (h[5] - 2*h[4] + h[3])/delta;
        const scalar Hyy = (h[7] - 2*h[4] + h[1])/delta;
        const scalar Hxy = (h[8] - h[2] - h[6] + h[0])/(4*delta);

        return
           -(Hxx*(1 + sqr(Hy)) + Hyy*(1 + sqr(Hx)) - 2*Hxy*Hx*Hy)
           /Foam::pow(1 + sqr(Hx) + sqr(Hy), 1.5);
    }
    else if (h.size() == 3)
    {
        const scalar Hx = (h[2] - h[0])/2;
        return -((h[2] - 2*h[1] + h[0])/delta)/Foam::pow(1 + sqr(Hx), 1.5);
    }

    FatalErrorInFunction
        << " size should be 3 for the 2D case or 9 for the 3D case"
        << "the size is " << h.size()
        << abort(FatalError);

    return 0;
}


// * * * * * * * * * * * * * * * Member Operators  * * * * * * * * * * * * * //

bool Foam::twoDimFDStencil::operator==(const twoDimFDStencil& other) const
{
    return
        twoDim_ == other.twoDim_
     && dir_ == other.dir_
     && heights_.size() == other.heights_.size()
     && heights_ == other.heights_;
}


// * * * * * * * * * * * * * * * IOstream Operators  * * * * * * * * * * * * //

Foam::Ostream& Foam::operator<<(Ostream& os, const twoDimFDStencil& s)
{
    const auto sep = [&os]() -> Ostream&
    {
        if (os.format() == IOstream::ASCII)
        {
            os  << token::SPACE;
        }
        return os;
    };

    os  << s.twoDim_;
    sep() << s.heights_;
    sep() << s.dir_;
    sep() << s.cellLabel_;
    for (const twoDimFDStencil::columnEnd& e : s.ends_)
    {
        sep() << e.endAlpha;
        sep() << e.layerCount;
        sep() << e.nextLabel;
    }

    os.check(FUNCTION_NAME);
    return os;
}


Foam::Istream& Foam::operator>>(Istream& is, twoDimFDStencil& s)
{
    is  >> s.twoDim_ >> s.heights_ >> s.dir_ >> s.cellLabel_;
    for (twoDimFDStencil::columnEnd& e : s.ends_)
    {
        is  >> e.endAlpha >> e.layerCount >> e.nextLabel;
    }

    is.check(FUNCTION_NAME);
    return is;
}


// ************************************************************************* //
