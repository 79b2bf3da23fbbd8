/*---------------------------------------------------------------------------*\
    Velmora: viscoelastic flow toolkit for OpenFOAM
    SPDX-License-Identifier: GPL-3.0-or-later
-------------------------------------------------------------------------------
Class
    Foam::reconstructionSchemes

Description
    Interface of the reconstruction registered as "reconstructionScheme"
    (placeholder until the reconstruction schemes are merged): interface
    flags, area vectors and centres per cell.

\*---------------------------------------------------------------------------*/

#ifndef reconstructionSchemes_H
#define reconstructionSchemes_H

#include "IOdictionary.H"
#include "volFields.H"
#include "DynamicField.H"
#include "typeInfo.H"

namespace Foam
{

class reconstructionSchemes
:
    public IOdictionary
{
protected:

    volVectorField normal_;
    volVectorField centre_;
    boolList interfaceCell_;
    DynamicField<label> interfaceLabels_;

public:

    TypeName("reconstructionSchemes");

    explicit reconstructionSchemes(const fvMesh& mesh, const word& group)
    :
        IOdictionary
        (
            IOobject
            (
                "reconstructionScheme",
                mesh.time().constant(),
                mesh,
                IOobject::NO_READ,
                IOobject::NO_WRITE
            )
        ),
        normal_
        (
            IOobject
            (
                IOobject::groupName("interfaceNormal", group),
                mesh.time().timeName(),
                mesh,
                IOobject::NO_READ,
                IOobject::AUTO_WRITE
            ),
            mesh,
            dimensionedVector(dimArea, Zero)
        ),
        centre_
        (
            IOobject
            (
                IOobject::groupName("interfaceCentre", group),
                mesh.time().timeName(),
                mesh,
                IOobject::NO_READ,
                IOobject::AUTO_WRITE
            ),
            mesh,
            dimensionedVector(dimLength, Zero)
        ),
        interfaceCell_(mesh.nCells(), false)
    {}

    virtual ~reconstructionSchemes() = default;

    virtual void reconstruct(bool forceUpdate = true) = 0;

    const volVectorField& normal() const { return normal_; }
    const volVectorField& centre() const { return centre_; }
    const boolList& interfaceCell() const { return interfaceCell_; }
    const DynamicField<label>& interfaceLabels() const
    {
        return interfaceLabels_;
    }
};

}

#endif
