#ifndef KOROperatorErrorCheck_h
#define KOROperatorErrorCheck_h

#include "KORError.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

// The error a call raises: its class, id and string parameters; an empty class when it raised none.
struct KORRaised
{
  std::string className;
  unsigned int id = 0;
  std::vector<std::string> strings;

  bool operator==(const KORRaised&) const = default;
};

inline void PrintTo(const KORRaised& iRaised, std::ostream* oStream)
{
  *oStream << iRaised.className << " 0x" << std::hex << iRaised.id << std::dec;
  for (const std::string& text : iRaised.strings)
    *oStream << " \"" << text << "\"";
}

template <class Call>
KORRaised KORRaisedBy(Call&& iCall)
{
  try
  {
    iCall();
  }
  catch (const KORError& error)
  {
    KORRaised raised{error.IsA(), error.GetId(), {}};
    for (int i = 1; i <= error.GetStringParameterCount(); ++i)
      raised.strings.emplace_back(error.GetStringParameter(i) ? error.GetStringParameter(i) : "");
    return raised;
  }
  return {};
}

// The keyed error a call raises: "<class> <key> <catalog>"; empty when it raised none.
template <class Call>
std::string KORKeyRaisedBy(Call&& iCall)
{
  try
  {
    iCall();
  }
  catch (const KORError& error)
  {
    return std::string(error.IsA()) + " " + error.GetMsgId() + " " + error.GetMsgCatalog();
  }
  return {};
}

#endif
