/*---------------------------------------------------------------------------*\
    Velmora: viscoelastic flow toolkit for OpenFOAM
    SPDX-License-Identifier: GPL-3.0-or-later

Description
    Printing of OpenFOAM vectors, tensors and lists in GoogleTest messages
    (EXPECT_... << value).

\*---------------------------------------------------------------------------*/

#ifndef velmoraFoamPrinters_H
#define velmoraFoamPrinters_H

#include "VectorSpace.H"
#include "UList.H"
#include "OStringStream.H"

#include <ostream>

namespace Foam
{

//- Print vectors and tensors in test messages
template<class Form, class Cmpt, direction Ncmpts>
std::ostream& operator<<
(
    std::ostream& os,
    const VectorSpace<Form, Cmpt, Ncmpts>& v
)
{
    OStringStream buf;
    buf << v;
    return os << buf.str();
}


//- Print lists in test messages
template<class T>
std::ostream& operator<<(std::ostream& os, const UList<T>& list)
{
    OStringStream buf;
    buf << flatOutput(list);
    return os << buf.str();
}

} // End namespace Foam

#endif

// ************************************************************************* //
