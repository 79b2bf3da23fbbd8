/*---------------------------------------------------------------------------*\
    Velmora: viscoelastic flow toolkit for OpenFOAM
    SPDX-License-Identifier: GPL-3.0-or-later
-------------------------------------------------------------------------------
Class
    Foam::fieldLambdaType

Description
    Abstract root of the relaxation-time models: owner of the relaxation-time
    field of one polymer mode, handed out plain or stabilised against zero.

SourceFiles
    fieldLambdaType.C

\*---------------------------------------------------------------------------*/

#ifndef fieldLambdaType_H
#define fieldLambdaType_H

#include "volFields.H"
#include "autoPtr.H"
#include "typeInfo.H"

// * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * //

namespace Foam
{

/*---------------------------------------------------------------------------*\
                       Class fieldLambdaType Declaration
\*---------------------------------------------------------------------------*/

class fieldLambdaType
{
public:

    //- Type of the relaxation-time field
    typedef volScalarField lambdaType;


protected:

    // Protected data

        //- Relaxation-time field; empty until a model creates it.
        //  Const operations create and update it.
        mutable autoPtr<lambdaType> lambdaPtr_;


public:

    //- Runtime type information
    TypeName("fieldLambdaType");


    // Constructors

        //- Construct with no field
        fieldLambdaType() = default;

        //- No copy construct
        fieldLambdaType(const fieldLambdaType&) = delete;

        //- No copy assignment
        void operator=(const fieldLambdaType&) = delete;


    //- Destructor: deletes the field
    virtual ~fieldLambdaType() = default;


    // Member Functions

        //- The relaxation-time field
        virtual const lambdaType& lambda() const = 0;

        //- The relaxation-time field, first stabilised when stabilize is set
        virtual const lambdaType& lambda(const bool& stabilize) const = 0;
};


// * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * //

} // End namespace Foam

// * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * //

#endif

// ************************************************************************* //
