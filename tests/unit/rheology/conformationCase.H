/*---------------------------------------------------------------------------*\
    Velmora: viscoelastic flow toolkit for OpenFOAM
    SPDX-License-Identifier: GPL-3.0-or-later

Description
    A conformation representation built in-process on a small box: the
    velocity u = x & L (fixed values on the patches, so that the cell
    gradient is exactly L), its flux, the files tau and A at the start time
    and constant/viscoelasticProperties with a stabilization and a rheology
    dictionary.

\*---------------------------------------------------------------------------*/

#ifndef velmoraConformationCase_H
#define velmoraConformationCase_H

#include "lawTestCase.H"
#include "representation.H"
#include "genericRepresentation.H"
#include "fixedValueFvPatchFields.H"

#include <sstream>
#include <string>
#include <vector>

namespace Foam
{
namespace unitTest
{

//- The text of a uniform symmetric-tensor field file
inline std::string symmTensorFieldText
(
    const word& name,
    const std::string& dims,
    const symmTensor& value,
    const word& zPatchType
)
{
    std::ostringstream os;
    os.precision(17);
    os  << "dimensions " << dims << ";\n"
        << "internalField uniform (" << value.xx() << ' ' << value.xy()
        << ' ' << value.xz() << ' ' << value.yy() << ' ' << value.yz()
        << ' ' << value.zz() << ");\n"
        << "boundaryField\n{\n"
        << "    walls { type zeroGradient; }\n"
        << "    frontAndBack { type "
        << (zPatchType == "empty" ? "empty" : "zeroGradient") << "; }\n"
        << "}\n";
    return foamFile("volSymmTensorField", name, os.str(), "0");
}


/*---------------------------------------------------------------------------*\
                       Class conformationCase Declaration
\*---------------------------------------------------------------------------*/

class conformationCase
{
public:

    testCase tc;
    word zType;
    autoPtr<volVectorField> U;
    autoPtr<surfaceScalarField> phi;
    autoPtr<volScalarField> alpha;
    autoPtr<representation> rep;


    //- nx x ny x nz cells over L; u = x & gradU
    conformationCase
    (
        const word& name,
        const label nx,
        const label ny,
        const label nz,
        const vector& L,
        const tensor& gradU = Zero,
        const word& zPatchType = "empty"
    )
    :
        tc(name),
        zType(zPatchType)
    {
        tc.box(nx, ny, nz, L, zType);
        setVelocity(gradU);
    }

    fvMesh& mesh()
    {
        return tc.mesh();
    }

    //- Set u = x & gradU in the cells and on the patches, and the flux
    void setVelocity(const tensor& gradU)
    {
        fvMesh& mesh = tc.mesh();
        if (!U.valid())
        {
            U.reset
            (
                new volVectorField
                (
                    IOobject("U", tc.runTime().timeName(), mesh),
                    mesh,
                    dimensionedVector(dimVelocity, Zero),
                    fixedValueFvPatchVectorField::typeName
                )
            );
        }
        U->primitiveFieldRef() = mesh.C().primitiveField() & gradU;
        forAll(U->boundaryField(), patchi)
        {
            U->boundaryFieldRef()[patchi] ==
                (mesh.Cf().boundaryField()[patchi] & gradU);
        }
        if (phi.valid())
        {
            *phi = fvc::flux(*U);
        }
        else
        {
            phi.reset(new surfaceScalarField("phi", fvc::flux(*U)));
        }
    }

    //- Write tau and A (uniform) and the dictionaries; returns the
    //  stabilization dictionary
    dictionary writeCase
    (
        const std::string& stabilization,
        const std::string& lawType,
        const std::string& lawCoeffs,
        const fluid& f,
        const symmTensor& tau0 = Zero,
        const symmTensor& A0 = Zero
    )
    {
        tc.write
        (
            "0/tau",
            symmTensorFieldText("tau", "[1 -1 -2 0 0 0 0]", tau0, zType)
        );
        tc.write("0/A", symmTensorFieldText("A", "[0 0 0 0 0 0 0]", A0, zType));
        tc.writeDict
        (
            "constant/viscoelasticProperties",
            "stabilization\n{\n" + stabilization + "\n}\n"
          + rheologyText(lawType, lawCoeffs, f)
        );
        return props().subDict("stabilization");
    }

    //- The dictionary file as written
    IOdictionary props()
    {
        return IOdictionary
        (
            IOobject
            (
                "viscoelasticProperties",
                tc.runTime().constant(),
                mesh(),
                IOobject::MUST_READ,
                IOobject::NO_WRITE,
                false
            )
        );
    }

    //- Build the representation of the written dictionaries (one phase,
    //  or one phase of two with a phase fraction of value alpha1)
    representation& build(const bool twoPhase = false, const scalar a = 1)
    {
        rep.clear();
        const IOdictionary dict(props());
        const dictionary& stab = dict.subDict("stabilization");
        const dictionary& rheo = dict.subDict("rheology");
        const word type(stab.get<word>("representation"));
        captured
        (
            [&]()
            {
                if (twoPhase)
                {
                    alpha.reset
                    (
                        new volScalarField
                        (
                            IOobject("alpha1", tc.runTime().timeName(), mesh()),
                            mesh(),
                            dimensionedScalar("a", dimless, a)
                        )
                    );
                    rep = representation::New
                    (
                        "", stab, rheo, *alpha, *U, *phi
                    );
                }
                else
                {
                    rep = representation::New("", stab, rheo, *U, *phi);
                }
            }
        );
        return *rep;
    }

    //- The representation's generic part
    genericRepresentation& generic()
    {
        return dynamic_cast<genericRepresentation&>(*rep);
    }

    //- March the representation to time t with steps dt (one correct per
    //  step)
    void march(const scalar t, const scalar dt)
    {
        Time& runTime = tc.runTime();
        runTime.setEndTime(GREAT);
        runTime.setDeltaT(dt);
        const label nSteps = label(std::round((t - runTime.value())/dt));
        captured
        (
            [&]()
            {
                for (label step = 0; step < nSteps; ++step)
                {
                    ++runTime;
                    rep->correct(false);
                }
            }
        );
    }
};


//- A conformation representation and its own stabilization entries
struct representationEntry
{
    const char* type;
    const char* stabilization;
};

//- The five conformation representations of the library
inline const std::vector<representationEntry>& conformationRepresentations()
{
    static const std::vector<representationEntry> entries
    {
        {"logConformationCorrected", ""},
        {"logConformationUncorrected", "type naturalLogarithm;\n"},
        {
            "rootConformationCorrected",
            "type quarticRoot; diagonalization no;\n"
        },
        {
            "rootConformationCorrectedSI",
            "type quarticRoot; diagonalization yes;\n"
        },
        {
            "rootConformationUncorrected",
            "type quarticRoot; diagonalization yes;\npattern standard;\n"
        }
    };
    return entries;
}


//- Stabilization dictionary text of a conformation representation
inline std::string stabilizationText
(
    const std::string& representation,
    const std::string& extra = ""
)
{
    return
        "representation " + representation + ";\n"
        "diag symmDiagQL;\nalpha 1;\n" + extra;
}


} // End namespace unitTest
} // End namespace Foam

#endif

// ************************************************************************* //
