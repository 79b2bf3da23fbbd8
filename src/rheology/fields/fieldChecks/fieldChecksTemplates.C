/*---------------------------------------------------------------------------*\
    Velmora: viscoelastic flow toolkit for OpenFOAM
    SPDX-License-Identifier: GPL-3.0-or-later
\*---------------------------------------------------------------------------*/

#include "fieldChecks.H"
#include <cmath>
#include <type_traits>

// * * * * * * * * * * * * * * * Local Functions * * * * * * * * * * * * * //

namespace Foam
{
namespace fieldChecks
{

//- Index of the first value of values with a component that is not finite
//  or of magnitude above maxMagnitude; -1 when there is none
template<class Type>
label firstNonFinite(const UList<Type>& values)
{
    forAll(values, i)
    {
        for (direction d = 0; d < pTraits<Type>::nComponents; ++d)
        {
            // No comparison with a NaN, which would raise an exception
            const scalar c = component(values[i], d);
            if (!std::isfinite(c) || mag(c) > maxMagnitude)
            {
                return i;
            }
        }
    }

    return -1;
}

//- value as text, "(x y z)" for more than one component (shortText)
template<class Type>
string valueText(const Type& value)
{
    if (pTraits<Type>::nComponents == 1)
    {
        return shortText(component(value, 0));
    }

    string text("(");
    for (direction d = 0; d < pTraits<Type>::nComponents; ++d)
    {
        text += (d ? " " : "") + shortText(component(value, d));
    }
    return text + ")";
}

} // End namespace fieldChecks
} // End namespace Foam


// * * * * * * * * * * * * * * * Global Functions  * * * * * * * * * * * * * //

template<class Type, template<class> class PatchField, class GeoMesh>
void Foam::fieldChecks::requireFinite
(
    const GeometricField<Type, PatchField, GeoMesh>& fld
)
{
    const word element
    (
        std::is_same<GeoMesh, volMesh>::value ? "cell" : "face"
    );

    const label i = firstNonFinite(fld.primitiveField());
    if (i != -1)
    {
        refuseNonFinite
        (
            fld,
            valueText(fld.primitiveField()[i]),
            element + ' ' + Foam::name(i)
        );
    }

    for (const auto& pf : fld.boundaryField())
    {
        const label facei = firstNonFinite(pf);
        if (facei != -1)
        {
            refuseNonFinite
            (
                fld,
                valueText(pf[facei]),
                "face " + Foam::name(facei) + " of patch " + pf.patch().name()
            );
        }
    }
}


// ************************************************************************* //
