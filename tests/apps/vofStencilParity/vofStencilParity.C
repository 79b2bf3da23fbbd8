/*---------------------------------------------------------------------------*\
    Velmora: viscoelastic flow toolkit for OpenFOAM
    SPDX-License-Identifier: GPL-3.0-or-later

Application
    vofStencilParity

Description
    Test program for the stencil exchange, the least-squares gradient, the
    ring marking and the distance function, serial or decomposed.  Every
    input is an analytic function of the mesh geometry, so a decomposed run
    sees the same data as a serial one and must write the same fields.

    The interface is given as planes, not reconstructed: the cells cut by
    an analytic surface get the surface point above (or nearest to) their
    centre as interface centre and the surface normal, times a cell area,
    as interface normal.  -surface sphere (default): a sphere in the middle
    of the unit box; -surface wave: z = 0.5 + 0.1 sin(2 pi x) + 0.05
    cos(2 pi y), periodic in x and y on the unit box.

    Writes at the start time:
      ringLevel, ringLevel3     levels of one and of three rings
      rdfBand, rdfRing2, rdfOctree  band, two-ring and nearest-plane forms
      stencilCount, stencilSum, stencilMoment, stencilOffset, stencilSpread
                                per band cell: members, sum of f, sum of
                                f (x_k - x_c), sum of x_k - x_c, sum of
                                |x_k - x_c|^2 over the stencil (x_k as seen
                                from the cell)
      lsGrad                    least-squares gradient of f in the band
    and prints the number of stencil members of the band on other
    processors, the largest stencil reach (in cell sizes), the largest
    error of the gradient against the analytic one and of the band distance
    against the distance to the surface (in cell sizes).

\*---------------------------------------------------------------------------*/

#include "fvCFD.H"
#include "zoneDistribute.H"
#include "leastSquareGrad.H"
#include "markInterfaceRegion.H"
#include "reconstructedDistanceFunction.H"
#include "calculatedFvPatchFields.H"

using namespace Foam;

// * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * //

namespace
{

const scalar twoPi = constant::mathematical::twoPi;

//- Analytic surface: signed level set, the surface point for a position,
//  the unit normal there (into the positive side), and the test function f
struct surface
{
    bool sphere;

    scalar levelSet(const point& x) const
    {
        if (sphere)
        {
            return mag(x - point(0.5, 0.5, 0.5)) - 0.3;
        }
        return x.z() - height(x);
    }

    scalar height(const point& x) const
    {
        return 0.5 + 0.1*Foam::sin(twoPi*x.x()) + 0.05*Foam::cos(twoPi*x.y());
    }

    point surfacePoint(const point& x) const
    {
        if (sphere)
        {
            const vector r(x - point(0.5, 0.5, 0.5));
            return point(0.5, 0.5, 0.5) + 0.3*r/mag(r);
        }
        return point(x.x(), x.y(), height(x));
    }

    vector unitNormal(const point& x) const
    {
        if (sphere)
        {
            const vector r(x - point(0.5, 0.5, 0.5));
            return r/mag(r);
        }
        const vector n
        (
            -0.1*twoPi*Foam::cos(twoPi*x.x()),
            0.05*twoPi*Foam::sin(twoPi*x.y()),
            1
        );
        return n/mag(n);
    }

    //- Linear in the box, periodic in x and y for the wave
    scalar f(const point& x) const
    {
        if (sphere)
        {
            return 0.3 + (x & vector(1.5, -2, 0.7));
        }
        return Foam::sin(twoPi*x.x()) + Foam::cos(twoPi*x.y()) + x.z();
    }

    vector gradF(const point& x) const
    {
        if (sphere)
        {
            return vector(1.5, -2, 0.7);
        }
        return vector
        (
            twoPi*Foam::cos(twoPi*x.x()),
            -twoPi*Foam::sin(twoPi*x.y()),
            1
        );
    }
};


template<class Type>
tmp<GeometricField<Type, fvPatchField, volMesh>> newField
(
    const fvMesh& mesh,
    const word& name,
    const dimensionSet& dims = dimless
)
{
    return tmp<GeometricField<Type, fvPatchField, volMesh>>::New
    (
        IOobject
        (
            name,
            mesh.time().timeName(),
            mesh,
            IOobject::NO_READ,
            IOobject::AUTO_WRITE
        ),
        mesh,
        dimensioned<Type>("zero", dims, Zero),
        calculatedFvPatchField<Type>::typeName
    );
}

} // End anonymous namespace


// * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * //

int main(int argc, char *argv[])
{
    argList::addOption("surface", "name", "sphere (default) or wave");

    #include "setRootCase.H"
    #include "createTime.H"
    #include "createMesh.H"

    const surface surf{args.getOrDefault<word>("surface", "sphere") != "wave"};
    const volVectorField& C = mesh.C();
    const scalar h = Foam::cbrt(gAverage(mesh.V()));

    // Interface planes of the cells cut by the surface
    boolList interfaceCell(mesh.nCells(), false);
    tmp<volVectorField> tcentre(newField<vector>(mesh, "interfaceCentre", dimLength));
    tmp<volVectorField> tnormal(newField<vector>(mesh, "interfaceNormal", dimArea));
    volVectorField& centre = tcentre.ref();
    volVectorField& normal = tnormal.ref();
    forAll(interfaceCell, celli)
    {
        scalar lo = GREAT, hi = -GREAT;
        for (const label pointi : mesh.cellPoints()[celli])
        {
            const scalar s = surf.levelSet(mesh.points()[pointi]);
            lo = min(lo, s);
            hi = max(hi, s);
        }
        if (lo < 0 && hi > 0)
        {
            interfaceCell[celli] = true;
            centre[celli] = surf.surfacePoint(C[celli]);
            normal[celli] =
                Foam::pow(mesh.V()[celli], 2.0/3.0)*surf.unitNormal(centre[celli]);
        }
    }

    // Test function, boundary values at the face centres
    tmp<volScalarField> tf(newField<scalar>(mesh, "f"));
    volScalarField& f = tf.ref();
    forAll(f, celli)
    {
        f[celli] = surf.f(C[celli]);
    }
    forAll(f.boundaryField(), patchi)
    {
        if (!f.boundaryField()[patchi].coupled())
        {
            scalarField& pf = f.boundaryFieldRef()[patchi];
            forAll(pf, i)
            {
                pf[i] = surf.f(mesh.Cf().boundaryField()[patchi][i]);
            }
        }
    }

    // Rings
    reconstructedDistanceFunction& rdf = reconstructedDistanceFunction::New(mesh);
    tmp<volScalarField> tlevel3(newField<scalar>(mesh, "ringLevel3"));
    boolList band3;
    markInterfaceRegion(mesh).markCellsNearSurf(interfaceCell, 3, band3, tlevel3.ref());

    rdf.markCellsNearSurf(interfaceCell, 1);
    const boolList band(rdf.nextToInterface());
    tmp<volScalarField> tlevel(newField<scalar>(mesh, "ringLevel"));
    tlevel.ref().primitiveFieldRef() = rdf.cellDistLevel().primitiveField();

    // Stencils of the band: digests of the gathered positions and values
    velmora::zoneDistribute& dist = velmora::zoneDistribute::New(mesh);
    dist.setUpCommforZone(band);
    const Map<List<point>> positions(dist.getPositions(band, C));
    const Map<List<scalar>> values(dist.getFields(band, f));
    const label nRemote = dist.getDatafromOtherProc(band, f).size();

    tmp<volScalarField> tcount(newField<scalar>(mesh, "stencilCount"));
    tmp<volScalarField> tsum(newField<scalar>(mesh, "stencilSum"));
    tmp<volVectorField> tmoment(newField<vector>(mesh, "stencilMoment"));
    tmp<volVectorField> toffset(newField<vector>(mesh, "stencilOffset"));
    tmp<volScalarField> tspread(newField<scalar>(mesh, "stencilSpread"));
    tmp<volVectorField> tgrad(newField<vector>(mesh, "lsGrad"));

    velmora::leastSquareGrad<scalar> lsGrad("polyDegree1", mesh.geometricD());
    DynamicList<vector> offsets(100);
    scalar reach = 0;
    scalar gradError = 0;
    forAllConstIters(positions, iter)
    {
        const label celli = iter.key();
        const List<point>& x = iter();
        const List<scalar>& v = values[celli];

        offsets.clear();
        forAll(x, k)
        {
            const vector d(x[k] - C[celli]);
            offsets.append(d);
            reach = max(reach, mag(d)/h);
            tsum.ref()[celli] += v[k];
            tmoment.ref()[celli] += v[k]*d;
            toffset.ref()[celli] += d;
            tspread.ref()[celli] += magSqr(d);
        }
        tcount.ref()[celli] = x.size();
        tgrad.ref()[celli] = lsGrad.grad(offsets, v);

        const vector exact(surf.gradF(C[celli]));
        gradError = max(gradError, mag(tgrad()[celli] - exact)/mag(exact));
    }

    // Distance function: band, two rings, nearest plane over all planes
    rdf.constructRDF(band, centre, normal, dist);
    tmp<volScalarField> trdfBand(newField<scalar>(mesh, "rdfBand", dimLength));
    trdfBand.ref() == rdf;

    scalar distanceError = 0;
    forAll(band, celli)
    {
        if (band[celli])
        {
            const point& x = C[celli];
            const scalar exact =
                (x - surf.surfacePoint(x)) & surf.unitNormal(surf.surfacePoint(x));
            distanceError = max(distanceError, mag(rdf[celli] - exact)/h);
        }
    }

    rdf.primitiveFieldRef() = 0;
    rdf.constructRDF(interfaceCell, centre, normal, 2, dist);
    tmp<volScalarField> trdfRing2(newField<scalar>(mesh, "rdfRing2", dimLength));
    trdfRing2.ref().primitiveFieldRef() = rdf.primitiveField();

    List<pointField> allCentres(Pstream::nProcs());
    List<vectorField> allNormals(Pstream::nProcs());
    {
        DynamicList<point> c;
        DynamicList<vector> n;
        forAll(interfaceCell, celli)
        {
            if (interfaceCell[celli])
            {
                c.append(centre[celli]);
                n.append(normal[celli]);
            }
        }
        allCentres[Pstream::myProcNo()] = c;
        allNormals[Pstream::myProcNo()] = n;
        Pstream::gatherList(allCentres);
        Pstream::scatterList(allCentres);
        Pstream::gatherList(allNormals);
        Pstream::scatterList(allNormals);
    }
    rdf.markCellsNearSurf(interfaceCell, 2);
    rdf.constructRDFOctree
    (
        rdf.nextToInterface(),
        ListListOps::combine<pointField>(allCentres, accessOp<pointField>()),
        ListListOps::combine<vectorField>(allNormals, accessOp<vectorField>())
    );
    tmp<volScalarField> trdfOctree(newField<scalar>(mesh, "rdfOctree", dimLength));
    trdfOctree.ref().primitiveFieldRef() = rdf.primitiveField();

    const std::initializer_list<const regIOobject*> written =
    {
        &tlevel(), &tlevel3(), &trdfBand(), &trdfRing2(), &trdfOctree(),
        &tcount(), &tsum(), &tspread(), &tmoment(), &toffset(), &tgrad()
    };
    for (const regIOobject* field : written)
    {
        field->write();
    }

    const label nInterface =
        std::count(interfaceCell.begin(), interfaceCell.end(), true);
    Info<< "Interface cells " << returnReduce(nInterface, sumOp<label>())
        << ", band cells "
        << returnReduce(label(positions.size()), sumOp<label>())
        << ", stencil members on other processors "
        << returnReduce(nRemote, sumOp<label>()) << nl
        << "Largest stencil reach / cell size: "
        << returnReduce(reach, maxOp<scalar>()) << nl
        << "Largest relative gradient error: "
        << returnReduce(gradError, maxOp<scalar>()) << nl
        << "Largest band distance error / cell size: "
        << returnReduce(distanceError, maxOp<scalar>()) << nl
        << "End" << endl;

    return 0;
}


// ************************************************************************* //
