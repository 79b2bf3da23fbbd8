/*---------------------------------------------------------------------------*\
    Velmora: viscoelastic flow toolkit for OpenFOAM
    SPDX-License-Identifier: GPL-3.0-or-later

Description
    EXPECT_FATAL(statement, text): the statement raises an OpenFOAM fatal
    error whose message (with, for input errors, the file name) contains
    every one of the given texts.  fatalMessage(call): the message of the
    fatal error a call raises, empty when it raises none; withoutText
    removes a part (a case directory) from a text before comparing.

\*---------------------------------------------------------------------------*/

#ifndef velmoraFatalCheck_H
#define velmoraFatalCheck_H

#include "gtest/gtest.h"
#include "error.H"
#include "IOstreams.H"
#include <initializer_list>
#include <string>

namespace Foam
{
namespace unitTest
{

//- Full text of a caught error: message, function, and file for IO errors
inline std::string errorText(const Foam::error& err)
{
    std::string text = err.message() + "\n" + err.functionName();
    if (const auto* io = dynamic_cast<const Foam::IOerror*>(&err))
    {
        text += "\n" + io->ioFileName();
    }
    return text;
}

//- Check that text contains every fragment
inline ::testing::AssertionResult containsAll
(
    const std::string& text,
    std::initializer_list<std::string> fragments
)
{
    for (const auto& f : fragments)
    {
        if (text.find(f) == std::string::npos)
        {
            return ::testing::AssertionFailure()
                << "missing \"" << f << "\" in:\n" << text;
        }
    }
    return ::testing::AssertionSuccess();
}

//- Message of the OpenFOAM fatal error that call raises ("" when none):
//  for comparing the errors of two paths that must apply the same check
template<class Call>
std::string fatalMessage(const Call& call)
{
    try
    {
        call();
    }
    catch (const Foam::error& err)
    {
        return err.message();
    }
    return std::string();
}

//- text with every occurrence of part removed (e.g. a case directory,
//  before comparing the messages of two cases)
inline std::string withoutText(std::string text, const std::string& part)
{
    if (part.empty())
    {
        return text;
    }
    for (auto at = text.find(part); at != std::string::npos;)
    {
        text.erase(at, part.size());
        at = text.find(part, at);
    }
    return text;
}

} // End namespace unitTest
} // End namespace Foam

#define EXPECT_FATAL(statement, ...)                                          \
    do                                                                        \
    {                                                                         \
        bool raised_ = false;                                                 \
        try                                                                   \
        {                                                                     \
            statement;                                                        \
        }                                                                     \
        catch (const Foam::error& err_)                                       \
        {                                                                     \
            raised_ = true;                                                   \
            EXPECT_TRUE                                                       \
            (                                                                 \
                Foam::unitTest::containsAll                                    \
                (                                                             \
                    Foam::unitTest::errorText(err_), {__VA_ARGS__}             \
                )                                                             \
            );                                                                \
        }                                                                     \
        EXPECT_TRUE(raised_) << "no fatal error from: " #statement;           \
    } while (false)

#endif

// ************************************************************************* //
