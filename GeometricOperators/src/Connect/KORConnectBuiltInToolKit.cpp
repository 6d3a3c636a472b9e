#include "KORConnectToolKit.h"

#include "ConstantFillet/KORConstantFilletMakers.h"

#include <iterator>

// The tools the connects of this library serve. A tool is wired in by a row of its type with the
// functions that make its computers, pieces, systems and finders (see KORConnectToolKit.h); a kind of
// supports whose functions stay null is refused by the creation functions.
const KORConnectToolKit& KORConnectBuiltInToolKit()
{
  static const KORConnectToolMakers tools[] = {
    KORConstantFilletToolMakers(),
  };
  static const KORConnectToolKit kit{tools, static_cast<long>(std::size(tools))};
  return kit;
}
