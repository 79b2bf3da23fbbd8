/*---------------------------------------------------------------------------*\
    Velmora: viscoelastic flow toolkit for OpenFOAM
    SPDX-License-Identifier: GPL-3.0-or-later
-------------------------------------------------------------------------------
Description
    Source term of the log-conformation equation, A = ln C: the derivative
    of ln C along the conformation rate R = C.L + L^T.C + g_x I + g_y C
    + g_z C.C, built in the eigenbasis of C (see conformationDecomposition.H)
    from M = Q^T L Q, the eigenvalues (diagonal of Lambda), the
    eigenvectors Q (columns) and the law's coefficients g:
        X_ii = g_x/max(lambda_i, 1e-300) + g_y + g_z lambda_i + 2 M_ii,
        X_ij = (lambda_i M_ij + lambda_j M_ji) ln[lambda_i, lambda_j],
    which is M_ij + M_ji for equal eigenvalues.  The result is named
    "logConformationDecompose(<Lambda>)".

SourceFiles
    logConformationDecompose.C
    logConformationDecomposeTemplates.C

\*---------------------------------------------------------------------------*/

#ifndef logConformationDecompose_H
#define logConformationDecompose_H

#include "volFields.H"

// * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * //

namespace Foam
{

//- The source, value by value
void logConformationDecompose
(
    UList<symmTensor>& S,
    const UList<tensor>& M,
    const UList<symmTensor>& Lambda,
    const UList<tensor>& Q,
    const UList<vector>& g
);

//- The source as a field
template<template<class> class PatchField, class GeoMesh>
tmp<GeometricField<symmTensor, PatchField, GeoMesh>> logConformationDecompose
(
    const GeometricField<tensor, PatchField, GeoMesh>& M,
    const GeometricField<symmTensor, PatchField, GeoMesh>& Lambda,
    const GeometricField<tensor, PatchField, GeoMesh>& Q,
    const GeometricField<vector, PatchField, GeoMesh>& g
);

} // End namespace Foam

// * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * //

#ifdef NoRepository
    #include "logConformationDecomposeTemplates.C"
#endif

// * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * //

#endif

// ************************************************************************* //
