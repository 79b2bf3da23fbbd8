/*---------------------------------------------------------------------------*\
    Velmora: viscoelastic flow toolkit for OpenFOAM
    SPDX-License-Identifier: GPL-3.0-or-later
-------------------------------------------------------------------------------
Class
    Foam::simpleFlowGenerator

Description
    Base of the homogeneous rheometric test flows.  Reads constant/
    simpleFlowProperties, selects the flow by the word flowType and owns
    the flow's fields on the mesh, created on first access and written at
    every write time:

        U     velocity
        L     velocity gradient, L_ij = dU_j/dx_i (as fvc::grad(U))
        D     rate of strain, symm(L)
        rate  scalar deformation rate

    Every flow is linear in space, U(x) = x & L, evaluated at cell centres
    and boundary face centres.  The fields, and the dictionary itself, are
    registered in the mesh; a name that is already taken there is an error.
    Regenerating the flow on a moving or topologically changed mesh makes
    all four fields anew.

    \code
        autoPtr<simpleFlowGenerator> flow(simpleFlowGenerator::New(mesh));
        const volTensorField& L = flow->L();
    \endcode

SourceFiles
    simpleFlowGenerator.C
    simpleFlowGeneratorNew.C

\*---------------------------------------------------------------------------*/

#ifndef simpleFlowGenerator_H
#define simpleFlowGenerator_H

#include "IOdictionary.H"
#include "volFields.H"
#include "runTimeSelectionTables.H"
#include "autoPtr.H"

// * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * //

namespace Foam
{

/*---------------------------------------------------------------------------*\
                     Class simpleFlowGenerator Declaration
\*---------------------------------------------------------------------------*/

class simpleFlowGenerator
:
    public IOdictionary
{
    // Private data

        //- The mesh the flow lives on
        const fvMesh& mesh_;

        //- Velocity
        mutable autoPtr<volVectorField> UPtr_;

        //- Velocity gradient
        mutable autoPtr<volTensorField> LPtr_;

        //- Rate of strain
        mutable autoPtr<volSymmTensorField> DPtr_;

        //- Scalar deformation rate
        mutable autoPtr<volScalarField> ratePtr_;


    // Private Member Functions

        //- Header of the dictionary file; registered in the mesh or not
        static IOobject dictIO(const fvMesh& mesh, const bool registered);

        //- New registered, written field of the flow
        template<class FieldType>
        FieldType* newField(const word& name) const;

        //- The field held by fieldPtr, generating the flow when missing
        template<class FieldType>
        FieldType* generated(autoPtr<FieldType>& fieldPtr) const;

        //- Create D when missing
        void makeD() const;


protected:

    // Protected Member Functions

        //- Read the coefficients: coeffs = <type>Coeffs (or the whole
        //  dictionary), rate = coeffs[rate.name()] in 1/s, lengthScale =
        //  coeffs[lengthScale] in m; then check the length scale
        void readCoeffs
        (
            dictionary& coeffs,
            dimensionedScalar& rate,
            dimensionedScalar& lengthScale
        ) const;

        //- Fatal error unless the length scale is positive (> 1e-300)
        static void checkLengthScale(const dimensionedScalar& lengthScale);

        //- Fill all four fields with the homogeneous flow of gradient L;
        //  rate = sqrt(rateFactor*(D && D))
        void setFlow(const tensor& L, const scalar rateFactor) const;


public:

    //- Runtime type information
    TypeName("simpleFlowGenerator");


    // Declare run-time constructor selection table

        declareRunTimeSelectionTable
        (
            autoPtr,
            simpleFlowGenerator,
            word,
            (const fvMesh& mesh),
            (mesh)
        );


    // Constructors

        //- Construct from the mesh (reads constant/simpleFlowProperties)
        explicit simpleFlowGenerator(const fvMesh& mesh);

        //- No copy
        simpleFlowGenerator(const simpleFlowGenerator&) = delete;


    // Selectors

        //- The flow named by flowType in constant/simpleFlowProperties
        static autoPtr<simpleFlowGenerator> New(const fvMesh& mesh);


    //- Destructor
    virtual ~simpleFlowGenerator();


    // Member Functions

        //- The mesh
        const fvMesh& mesh() const
        {
            return mesh_;
        }

        //- Velocity (the flow is generated first when missing)
        const volVectorField& U() const;
        volVectorField* UPtr() const;
        volVectorField& URef() const;

        //- Velocity gradient
        const volTensorField& L() const;
        volTensorField* LPtr() const;
        volTensorField& LRef() const;

        //- Rate of strain, symm(L)
        const volSymmTensorField& D() const;
        volSymmTensorField* DPtr() const;

        //- Scalar deformation rate
        const volScalarField& rate() const;
        volScalarField* ratePtr() const;
        volScalarField& rateRef() const;

        //- Create the missing U, L and rate (all anew on a changing mesh)
        void generateBasicFields() const;

        //- Delete all four fields
        void clearFlowData() const;

        //- Re-read the dictionary
        virtual bool read() = 0;

        //- Compute all four fields
        virtual void generateFlow() const = 0;
};


// * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * //

} // End namespace Foam

// * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * //

#endif

// ************************************************************************* //
