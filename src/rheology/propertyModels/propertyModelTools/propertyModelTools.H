/*---------------------------------------------------------------------------*\
    Velmora: viscoelastic flow toolkit for OpenFOAM
    SPDX-License-Identifier: GPL-3.0-or-later
-------------------------------------------------------------------------------
Namespace
    Foam::propertyModelTools

Description
    Pieces shared by the relaxation-time and viscosity models: selection
    from a constructor table, reading of dimensioned coefficients (and the
    check of the two-phase surface-tension coefficient), the
    strain rate of a velocity, creation and in-place updates of the
    property field, and the two shear-thinning laws

        Cross:           c0/(1 + (k*g)^(1 - n))
        Carreau-Yasuda:  c0*(1 + (k*g)^a)^((n - 1)/a)

    with the strain rate g floored at 1e-15.

SourceFiles
    propertyModelTools.C
    propertyModelToolsTemplates.C

\*---------------------------------------------------------------------------*/

#ifndef propertyModelTools_H
#define propertyModelTools_H

#include "volFields.H"
#include "dictionary.H"
#include "dimensionedScalar.H"
#include "autoPtr.H"
#include "tmp.H"

// * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * //

namespace Foam
{
namespace propertyModelTools
{

//- Smallest magnitude admitted where a zero would divide or vanish
constexpr scalar tiny = 1e-15;


//- Texts that a selector logs and reports
struct selectorTexts
{
    //- Key of the type word in the model dictionary
    const char* key;

    //- Start of the selection log line
    const char* selecting;

    //- Origin of the unknown-type error
    const char* origin;

    //- Start of the unknown-type message
    const char* unknown;

    //- Line that precedes the list of valid names
    const char* valid;
};


//- Read the type word of dict, log the selection (with " for " and
//  fieldName unless fieldName is empty) and return the constructor
//  registered under it; an unknown word is a fatal input error that lists
//  the registered names in sorted order
template<class Table>
typename Table::mapped_type selectConstructor
(
    const Table* tablePtr,
    const dictionary& dict,
    const selectorTexts& texts,
    const word& fieldName = word::null
);


//- Read the required coefficient key of dict with the given dimensions
//  (taken when the entry states none).  Every failure (missing entry,
//  other dimensions, unreadable value) is a fatal input error naming the
//  dictionary and the key.
dimensionedScalar readCoeff
(
    const dictionary& dict,
    const word& key,
    const dimensionSet& dims
);

//- Read the required plain number key of dict; every failure is a fatal
//  input error naming the dictionary and the key
scalar readValue(const dictionary& dict, const word& key);

//- Read the required entry "rho" of dict: a density, with the dimensions
//  of density and a positive value.  The one reader of every density of
//  the library (laws, solvent-only representation, two-phase mixture), at
//  construction and on re-reading; every failure is a fatal input error
//  naming the dictionary and rho.
dimensionedScalar readDensity(const dictionary& dict);

//- True when coeff has the expected dimensions; otherwise a warning from
//  origin and false
bool checkDimensions
(
    const dimensionedScalar& coeff,
    const dimensionSet& expected,
    const char* origin
);

//- A coefficient of magnitude below tiny: warn from origin and replace
//  its value by tiny
void overrideZero(dimensionedScalar& coeff, const char* origin);

//- Fatal input error from origin unless |a| is at least tiny
void requireNonZero
(
    const dimensionedScalar& a,
    const dictionary& dict,
    const char* origin
);

//- Fatal input error naming dict and the key (the name) of coeff, whose
//  value is not what required says ("positive", "non-negative", ...)
void refuseValue
(
    const dimensionedScalar& coeff,
    const dictionary& dict,
    const char* required
);

//- refuseValue unless coeff is zero or positive
void requireNonNegative(const dimensionedScalar& coeff, const dictionary& dict);

//- Check the surface-tension coefficient "sigma" of dict (the two-phase
//  transport dictionary, or its surfaceForces sub-dictionary) before
//  OpenFOAM's surfaceTensionModel reads it: a plain value, or the value of
//  a sub-dictionary of type constant, is read with readCoeff in kg/s^2 and
//  refused when negative.  Other coefficient models check their entries.
void checkSurfaceTension(const dictionary& dict);

//- sqrt(2)*|symm(grad(U))|, in 1/s, with boundary values; fatal error
//  from origin when U is the null object
tmp<volScalarField> strainRate(const volVectorField& U, const char* origin);

//- Create the property field name in U's registry and current time
//  directory: read from its file when present, else uniform value with
//  patches of patchType; written at write times.  Fatal when U is the null
//  object or the registry already holds an object of that name.  Returns
//  true when the field was read from a file.
bool makeField
(
    autoPtr<volScalarField>& ptr,
    const word& name,
    const volVectorField& U,
    const dimensionedScalar& value,
    const word& patchType
);

//- The field held by ptr; fatal error naming the field when there is none
//  because the model was built without velocity
volScalarField& fieldOf(autoPtr<volScalarField>& ptr, const word& name);

//- The field held by ptr; fatal error (abort) from origin with message
//  while there is none because the model has not been corrected yet
volScalarField& computedField
(
    autoPtr<volScalarField>& ptr,
    const char* origin,
    const char* message
);

//- Adopt the re-read value coeffNew of coeff (read and checked by the
//  model as at construction) when it differs by more than VSMALL and,
//  when ptr holds a field, log "Overwriting <what> <field> with constant
//  value <value>" and set the field to it: every value when force is set,
//  else through each patch's own assignment
void adoptConstant
(
    dimensionedScalar& coeff,
    const dimensionedScalar& coeffNew,
    autoPtr<volScalarField>& ptr,
    const char* what,
    const bool force
);

//- Raise internal and non-coupled boundary values below minValue to it,
//  then correct the boundary conditions
void floorField(volScalarField& fld, const scalar minValue);

//- Add delta to internal values and, through each non-coupled patch's
//  assignment, to boundary values, then correct the boundary conditions
void shiftField(volScalarField& fld, const scalar delta);

//- Assign newField (values and boundary values) to the field held by ptr,
//  or hold a copy of newField when there is none; then correct the
//  boundary conditions
void replaceField
(
    autoPtr<volScalarField>& ptr,
    const volScalarField& newField
);

//- Overwrite internal and non-coupled boundary values of fld with law of
//  the matching values of x, then correct the boundary conditions
template<class Law>
void evaluateLaw(volScalarField& fld, const volScalarField& x, const Law& law);


/*---------------------------------------------------------------------------*\
                          Class crossLaw Declaration
\*---------------------------------------------------------------------------*/

//- c0/(1 + (k*max(g, tiny))^(1 - n))
class crossLaw
{
    const scalar c0_, k_, e_;

public:

    crossLaw(const scalar c0, const scalar k, const scalar n)
    :
        c0_(c0), k_(k), e_(1 - n)
    {}

    scalar operator()(const scalar g) const
    {
        const scalar x = k_*max(g, tiny);
        const scalar p = pow(x, e_);
        return c0_/(1 + p);
    }
};


/*---------------------------------------------------------------------------*\
                      Class carreauYasudaLaw Declaration
\*---------------------------------------------------------------------------*/

//- c0*(1 + (k*max(g, tiny))^a)^((n - 1)/a)
class carreauYasudaLaw
{
    const scalar c0_, k_, a_, e_;

public:

    carreauYasudaLaw
    (
        const scalar c0,
        const scalar k,
        const scalar n,
        const scalar a
    )
    :
        c0_(c0), k_(k), a_(a), e_((n - 1)/a)
    {}

    scalar operator()(const scalar g) const
    {
        const scalar x = k_*max(g, tiny);
        const scalar p = pow(x, a_);
        const scalar q = pow(1 + p, e_);
        return c0_*q;
    }
};


// * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * //

} // End namespace propertyModelTools
} // End namespace Foam

// * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * //

//- Define the three selectors New of a property-model base class Model
//  (by dictionary; with velocity and flux; with a field name as well, from
//  the table FieldTable) through selectConstructor with the texts given
#define definePropertyModelSelectors(Model, FieldTable, texts)                 \
                                                                               \
Foam::autoPtr<Foam::Model> Foam::Model::New                                    \
(                                                                              \
    const word& name,                                                          \
    const dictionary& dict                                                     \
)                                                                              \
{                                                                              \
    return propertyModelTools::selectConstructor                               \
    (                                                                          \
        dictionaryConstructorTablePtr_, dict, texts                            \
    )(name, dict);                                                             \
}                                                                              \
                                                                               \
Foam::autoPtr<Foam::Model> Foam::Model::New                                    \
(                                                                              \
    const word& name,                                                          \
    const dictionary& dict,                                                    \
    const volVectorField& U,                                                   \
    const surfaceScalarField& phi                                              \
)                                                                              \
{                                                                              \
    return propertyModelTools::selectConstructor                               \
    (                                                                          \
        dictionaryUPhiConstructorTablePtr_, dict, texts                        \
    )(name, dict, U, phi);                                                     \
}                                                                              \
                                                                               \
Foam::autoPtr<Foam::Model> Foam::Model::New                                    \
(                                                                              \
    const word& name,                                                          \
    const dictionary& dict,                                                    \
    const volVectorField& U,                                                   \
    const surfaceScalarField& phi,                                             \
    const word& fieldName                                                      \
)                                                                              \
{                                                                              \
    return propertyModelTools::selectConstructor                               \
    (                                                                          \
        FieldTable##ConstructorTablePtr_, dict, texts, fieldName               \
    )(name, dict, U, phi, fieldName);                                          \
}

// * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * //

#ifdef NoRepository
    #include "propertyModelToolsTemplates.C"
#endif

// * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * //

#endif

// ************************************************************************* //
