/*---------------------------------------------------------------------------*\
    Velmora: viscoelastic flow toolkit for OpenFOAM
    SPDX-License-Identifier: GPL-3.0-or-later
\*---------------------------------------------------------------------------*/

#include "RDFCurvature.H"
#include "Pstream.H"

// * * * * * * * * * * * * * * * Member Operators  * * * * * * * * * * * * * //

template<class Type>
void Foam::surfaceTensionForceModels::RDF::appendOp<Type>::operator()
(
    List<Type>& x,
    const List<Type>& y
) const
{
    if (y.empty())
    {
        return;
    }
    if (x.empty())
    {
        x = y;
        return;
    }

    const label n = x.size();
    x.setSize(n + y.size());
    forAll(y, i)
    {
        x[n + i] = y[i];
    }
}


// * * * * * * * * * * * * * * * Member Functions  * * * * * * * * * * * * * //

template<class Type>
void Foam::surfaceTensionForceModels::RDF::distributeField
(
    const labelList& procs,
    DynamicField<Type>& field
) const
{
    List<Field<Type>> sendData(Pstream::nProcs());
    for (const label proci : procs)
    {
        sendData[proci] = field;
    }

    labelList recvSizes;
    Pstream::exchangeSizes(sendData, recvSizes);

    List<Field<Type>> recvData(Pstream::nProcs());
    Pstream::exchange<Field<Type>, Type>
    (
        sendData,
        recvSizes,
        recvData,
        UPstream::msgType(),
        UPstream::worldComm,
        true
    );

    // Appended as a dynamic list: the capacity follows the growth
    label total = field.size();
    for (const Field<Type>& block : recvData)
    {
        total += block.size();
    }
    field.reserve(total);
    for (const Field<Type>& block : recvData)
    {
        field.append(block);
    }
}


// ************************************************************************* //
