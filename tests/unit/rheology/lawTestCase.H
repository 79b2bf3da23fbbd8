/*---------------------------------------------------------------------------*\
    Velmora: viscoelastic flow toolkit for OpenFOAM
    SPDX-License-Identifier: GPL-3.0-or-later

Description
    Shared set-up of the constitutive-law tests: the seven laws with test
    coefficients, the text of a rheology dictionary, and a case holding
    velocity, flux, polymer stress and a conformation pointer from which a
    law is built through any of the five constructor tables.

\*---------------------------------------------------------------------------*/

#ifndef velmoraLawTestCase_H
#define velmoraLawTestCase_H

#include "testCase.H"
#include "viscoelasticModel.H"
#include "IOdictionary.H"
#include "fvc.H"
#include "gtest/gtest.h"

#include <sstream>
#include <string>
#include <vector>

namespace Foam
{
namespace unitTest
{

//- A law and the coefficient entries of its rheology dictionary
struct lawEntry
{
    std::string type;
    std::string coeffs;
};

//- The seven laws with the coefficients the tests use
inline const std::vector<lawEntry>& allLaws()
{
    static const std::vector<lawEntry> laws
    {
        {"Oldroyd-B", ""},
        {"FENE-P", "b b [0 0 0 0 0 0 0] 50;"},
        {"SLPTT", "epsilon 0.2;"},
        {"SEPTT", "epsilon epsilon [0 0 0 0 0 0 0] 0.2;"},
        {"PP-A", "lambdaS lambdaS [0 0 1 0 0 0 0] 0.2; q 3;"},
        {"PP-B", "lambdaS 0.2; q q [0 0 0 0 0 0 0] 3;"},
        {"XPP-A", "lambdaS 0.2; q 3; alpha 0.15;"}
    };
    return laws;
}


//- Material data of a test fluid
struct fluid
{
    scalar lambda = 0.5;
    scalar etaP = 2;
    scalar etaS = 0.1;
    scalar rho = 1000;
};


//- Body of viscoelasticProperties with a rheology dictionary for the law
inline std::string rheologyText
(
    const std::string& type,
    const std::string& coeffs,
    const fluid& f = fluid()
)
{
    std::ostringstream os;
    os.precision(17);
    os  << "rheology\n{\n"
        << "    type " << type << ";\n"
        << "    rho rho [1 -3 0 0 0 0 0] " << f.rho << ";\n"
        << "    " << coeffs << "\n"
        << "    solventViscosity\n    {\n"
        << "        viscosityModel constantEta;\n"
        << "        constantEtaCoeffs { eta eta [1 -1 -1 0 0 0 0] " << f.etaS
        << "; }\n    }\n"
        << "    polymerProperties\n    {\n"
        << "        viscosityModel constantEta;\n"
        << "        constantEtaCoeffs { eta eta [1 -1 -1 0 0 0 0] " << f.etaP
        << "; }\n"
        << "        relaxationModel constantLambda;\n"
        << "        constantLambdaCoeffs { lambda lambda [0 0 1 0 0 0 0] "
        << f.lambda << "; }\n    }\n"
        << "    thermoProperties { thermoModel isoThermal; }\n"
        << "}\n";
    return os.str();
}


//- Remove "key value;" or "key name [dims] value;" from a coefficient text
inline std::string without(const std::string& coeffs, const std::string& key)
{
    std::istringstream is(coeffs);
    std::string entry, result;
    while (std::getline(is, entry, ';'))
    {
        const auto first = entry.find_first_not_of(' ');
        if (first == std::string::npos)
        {
            continue;
        }
        if (entry.compare(first, key.size() + 1, key + ' ') != 0)
        {
            result += entry + ';';
        }
    }
    return result;
}


//- Standard output of a call; released also when the call throws
template<class Call>
std::string captured(const Call& call)
{
    ::testing::internal::CaptureStdout();
    try
    {
        call();
    }
    catch (const Foam::error& err)
    {
        std::cerr << ::testing::internal::GetCapturedStdout()
            << "OpenFOAM error: " << err.message() << nl;
        throw;
    }
    catch (...)
    {
        std::cerr << ::testing::internal::GetCapturedStdout();
        throw;
    }
    return ::testing::internal::GetCapturedStdout();
}


/*---------------------------------------------------------------------------*\
                           Class lawCase Declaration
\*---------------------------------------------------------------------------*/

//- A box mesh with U, phi, tau (stress dimensions) and a conformation
//  pointer; laws are built from constant/viscoelasticProperties
class lawCase
{
public:

    testCase tc;
    autoPtr<volVectorField> U;
    autoPtr<surfaceScalarField> phi;
    autoPtr<volSymmTensorField> tau;

    //- The conformation pointer handed to tables 4 and 5
    volSymmTensorField* CPtr = nullptr;

    //- Solvent viscosity handed to table 5
    autoPtr<volScalarField> etaSExt;


    //- Mesh of nx x ny x nz cells over L; system files may be replaced
    //  before the mesh is read (fvSchemes body, empty for the default)
    lawCase
    (
        const word& name,
        const label nx,
        const label ny,
        const label nz,
        const vector& L,
        const word& zType,
        const std::string& fvSchemes = "",
        const word& UPatchType = "calculated",
        const word& tauPatchType = "calculated"
    )
    :
        tc(name)
    {
        if (!fvSchemes.empty())
        {
            tc.writeDict("system/fvSchemes", fvSchemes);
        }
        tc.box(nx, ny, nz, L, zType);
        makeFields(UPatchType, tauPatchType);
    }

    //- Mesh of testCase::symmetryBox: symmetry planes normal to x and y
    lawCase(const word& name, const label nx, const label ny, const vector& L)
    :
        tc(name)
    {
        tc.symmetryBox(nx, ny, L);
        makeFields("calculated", "calculated");
    }

    ~lawCase()
    {
        delete CPtr;
    }

    //- U, phi, tau and the outside solvent viscosity on the mesh
    void makeFields(const word& UPatchType, const word& tauPatchType)
    {
        fvMesh& mesh = tc.mesh();

        U.reset
        (
            new volVectorField
            (
                IOobject("U", tc.runTime().timeName(), mesh),
                mesh,
                dimensionedVector(dimVelocity, Zero),
                UPatchType
            )
        );
        phi.reset(new surfaceScalarField("phi", fvc::flux(*U)));
        tau.reset
        (
            new volSymmTensorField
            (
                IOobject("tau", tc.runTime().timeName(), mesh),
                mesh,
                dimensionedSymmTensor(dimPressure, Zero),
                tauPatchType
            )
        );
        etaSExt.reset
        (
            new volScalarField
            (
                IOobject("etaSExt", tc.runTime().timeName(), mesh),
                mesh,
                dimensionedScalar("v", dimPressure*dimTime, 0.25)
            )
        );
    }

    fvMesh& mesh()
    {
        return tc.mesh();
    }

    //- Write viscoelasticProperties and return its rheology dictionary
    dictionary rheology(const std::string& body)
    {
        tc.writeDict("constant/viscoelasticProperties", body);
        IOdictionary props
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
        return props.subDict("rheology");
    }

    //- Build a law through the constructor table number table (1 to 5)
    autoPtr<viscoelasticModel> law(const label table, const dictionary& dict)
    {
        const dimensionedScalar rhoExt("rho", dimDensity, 850);
        switch (table)
        {
            case 1: return viscoelasticModel::New("", dict);
            case 2: return viscoelasticModel::New("", dict, *U, *phi);
            case 3:
                return viscoelasticModel::New("", dict, *U, *phi, *tau);
            case 4:
                return viscoelasticModel::New
                (
                    "", dict, *U, *phi, *tau, CPtr
                );
            default:
                return viscoelasticModel::New
                (
                    "", dict, *U, *phi, *tau, CPtr, *etaSExt, rhoExt
                );
        }
    }

    //- A dimensionless uniform field of the given value on the mesh
    template<class Type>
    tmp<GeometricField<Type, fvPatchField, volMesh>> uniformField
    (
        const word& name,
        const Type& value
    )
    {
        return tmp<GeometricField<Type, fvPatchField, volMesh>>
        (
            new GeometricField<Type, fvPatchField, volMesh>
            (
                IOobject(name, tc.runTime().timeName(), mesh()),
                mesh(),
                dimensioned<Type>("v", dimless, value)
            )
        );
    }

    //- Give the case a conformation field (calculated patches) of value C
    volSymmTensorField& makeC(const symmTensor& C = symmTensor::I)
    {
        delete CPtr;
        CPtr = new volSymmTensorField
        (
            IOobject("C", tc.runTime().timeName(), mesh()),
            mesh(),
            dimensionedSymmTensor("v", dimless, C)
        );
        return *CPtr;
    }
};


} // End namespace unitTest
} // End namespace Foam

#endif

// ************************************************************************* //
