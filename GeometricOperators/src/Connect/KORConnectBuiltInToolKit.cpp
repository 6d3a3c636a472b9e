#include "KORConnectToolKit.h"

// The tools the connects of this library serve. A tool is wired in by a row of its type with the
// functions that make its computers, pieces, systems and finders (see KORConnectToolKit.h); a kind of
// supports whose functions stay null is refused by the creation functions.
namespace
{
constexpr KORConnectToolKit kBuiltInToolKit{};
} // namespace

const KORConnectToolKit& KORConnectBuiltInToolKit() { return kBuiltInToolKit; }
