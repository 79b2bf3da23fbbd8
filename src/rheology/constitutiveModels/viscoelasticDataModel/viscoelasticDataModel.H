/*---------------------------------------------------------------------------*\
    Velmora: viscoelastic flow toolkit for OpenFOAM
    SPDX-License-Identifier: GPL-3.0-or-later
-------------------------------------------------------------------------------
Class
    Foam::viscoelasticDataModel

Description
    Data layer shared by the constitutive laws: density "rho", the thermal
    model (sub-dictionary thermoProperties), the stored coefficient fields
    g and h, and the pieces every law builds on:

    - setValues: fills a field cell by cell and face by face on every
      non-coupled patch from a small kernel of the matching values of other
      fields, then evaluates the boundary (the one loop of all laws; no
      per-cell virtual calls or look-ups);
    - setFromConformation: the same with C as first kernel argument, taken
      from the representation's conformation field while hasC() is true,
      otherwise rebuilt as Q.Lambda.Q^T from the eigen-decomposition;
    - the stress equation, which the laws differ in only by its
      relaxation coefficient, an optional extra term and the factor of the
      velocity-gradient source; the Oldroyd-B stress function.

    The operations of the law itself stop with "Not implemented" here.

    \verbatim
    rheology
    {
        type            Oldroyd-B;
        rho             rho [1 -3 0 0 0 0 0] 1000;
        solventViscosity  { ... }
        polymerProperties { ... }
        thermoProperties  { thermoModel isoThermal; }
    }
    \endverbatim

SourceFiles
    viscoelasticDataModel.C
    viscoelasticDataModelTemplates.C

\*---------------------------------------------------------------------------*/

#ifndef viscoelasticDataModel_H
#define viscoelasticDataModel_H

#include "viscoelasticModel.H"
#include "thermoModel.H"

// * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * //

namespace Foam
{

/*---------------------------------------------------------------------------*\
                    Class viscoelasticDataModel Declaration
\*---------------------------------------------------------------------------*/

class viscoelasticDataModel
:
    public viscoelasticModel
{
public:

    //- Lower bound a law's coefficient must respect
    enum class bound
    {
        none,           //!< any value
        nonNegative,    //!< value >= 0
        positive,       //!< value > 0
        aboveOne        //!< value > 1
    };


private:

    // Private data

        //- Density
        dimensionedScalar rho_;

        //- Thermal model; empty for the dictionary-only constructor
        autoPtr<thermoModel> thermoModelPtr_;

        //- Relaxation-source coefficients
        mutable autoPtr<volVectorField> gPtr_;

        //- Stress-function coefficients
        mutable autoPtr<volVectorField> hPtr_;


    // Private Member Functions

        //- Select the thermal model from thermoProperties
        void selectThermo();

        //- New zero coefficient field
        autoPtr<volVectorField> newCoeffField
        (
            const word& fieldName,
            const dimensionSet& dims
        ) const;

        //- Set result[i] = kernel(lists[i]...) for every entry
        template<class Type, class Kernel, class... Lists>
        static inline void setList
        (
            UList<Type>& result,
            const Kernel& kernel,
            const Lists&... lists
        );


protected:

    // Protected static data

        //- Dimensionless one
        static const dimensionedScalar one_;


    // Protected Member Functions

        //- Create the g field (zero) unless it exists
        void makegPtr() const;

        //- Create the h field (zero) unless it exists
        void makehPtr() const;

        //- The g field, created when needed
        volVectorField& gField() const;

        //- The h field, created when needed
        volVectorField& hField() const;

        //- The representation's conformation field; fatal when the law
        //  has none (hasC() false or the pointer still empty)
        const volSymmTensorField& C() const;

        //- Fill fld on cells and non-coupled patches with
        //  kernel(values of args...), then evaluate its boundary
        template<class Type, class Kernel, class... Args>
        static void setValues
        (
            GeometricField<Type, fvPatchField, volMesh>& fld,
            const Kernel& kernel,
            const Args&... args
        );

        //- As setValues, with the conformation tensor (from the stored
        //  field or from the eigen-decomposition) as the first kernel
        //  argument
        template<class Kernel, class... Args>
        void setFromConformation
        (
            volVectorField& fld,
            const volTensorField& eigenVectors,
            const volSymmTensorField& eigenValues,
            const Kernel& kernel,
            const Args&... args
        ) const;

        //- Set h to the Oldroyd-B stress function (etaP/lambda) (-1, 1, 0)
        const volVectorField& OldroydBh() const;

        //- Oldroyd-B stress function weighted by alpha1
        volVectorField OldroydBh(const volScalarField& alpha1) const;

        //- Stress equation of a law:
        //      ddt(tau) + div(phi, tau) + k tau + S
        //    = factor (etaP/lambda) twoSymm(grad U) + twoSymm(tau & grad U)
        //  with the left-hand side implicit but for S, the schemes named
        //  "div(phi,tau)" and "grad(U)"; no S when it is not given
        tmp<fvMatrix<symmTensor>> stressEquation
        (
            volSymmTensorField& tau,
            const surfaceScalarField& phi,
            const volVectorField& U,
            const tmp<volScalarField>& k,
            const dimensionedScalar& factor,
            const tmp<volSymmTensorField>& S = tmp<volSymmTensorField>()
        ) const;

        //- Read a coefficient of the law's dictionary with the expected
        //  dimensions; a missing entry, other dimensions or a value
        //  outside the bound is a fatal input error naming dictionary and
        //  key
        static dimensionedScalar readCoeff
        (
            const dictionary& dict,
            const word& key,
            const dimensionSet& dims,
            const bound lower = bound::none
        );


public:

    //- Runtime type information
    TypeName("viscoelasticDataModel");


    // Constructors, one per constructor table of viscoelasticModel

        viscoelasticDataModel(const word& name, const dictionary& dict);

        viscoelasticDataModel
        (
            const word& name,
            const dictionary& dict,
            const volVectorField& U,
            const surfaceScalarField& phi
        );

        viscoelasticDataModel
        (
            const word& name,
            const dictionary& dict,
            const volVectorField& U,
            const surfaceScalarField& phi,
            const volSymmTensorField& tau
        );

        viscoelasticDataModel
        (
            const word& name,
            const dictionary& dict,
            const volVectorField& U,
            const surfaceScalarField& phi,
            const volSymmTensorField& tau,
            volSymmTensorField* const& C
        );

        viscoelasticDataModel
        (
            const word& name,
            const dictionary& dict,
            const volVectorField& U,
            const surfaceScalarField& phi,
            const volSymmTensorField& tau,
            volSymmTensorField* const& C,
            const volScalarField& etaS,
            const dimensionedScalar& rho
        );


    //- Destructor
    virtual ~viscoelasticDataModel();


    // Member Functions

        //- Density
        virtual const dimensionedScalar& rho() const
        {
            return rho_;
        }

        //- Not implemented here
        virtual const volVectorField& g
        (
            const volTensorField& eigenVectors,
            const volSymmTensorField& eigenValues
        ) const;

        //- Not implemented here
        virtual const volVectorField& h() const;

        //- Not implemented here
        virtual volVectorField h(const volScalarField& alpha1) const;

        //- Not implemented here
        virtual tmp<fvMatrix<symmTensor>> tauEqn
        (
            volSymmTensorField& tau,
            const surfaceScalarField& phi,
            const volVectorField& U
        );

        //- Correct the thermal model
        virtual void correctThermo();

        //- Re-read the law's dictionary, the density (when given) and the
        //  thermal model
        virtual bool read(const dictionary& dict);

        //- Delete the g and h fields
        void deleteAllData();

        //- Delete the g field
        void deleteG();
};


// * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * //

} // End namespace Foam

// * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * //

#ifdef NoRepository
    #include "viscoelasticDataModelTemplates.C"
#endif

// * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * //

#endif

// ************************************************************************* //
