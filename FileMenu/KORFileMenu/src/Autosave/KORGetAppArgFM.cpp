#include "KORGetAppArgFM.h"

#include <algorithm>

namespace
{
std::vector<std::string>& KORAppArgumentsFM()
{
  static std::vector<std::string> arguments;
  return arguments;
}
} // namespace

void KORSetAppArgsFM(const std::vector<std::string>& iArguments) { KORAppArgumentsFM() = iArguments; }

int KORGetAppArgFM(const char* iArgument)
{
  const std::vector<std::string>& arguments = KORAppArgumentsFM();
  return iArgument && std::find(arguments.begin(), arguments.end(), iArgument) != arguments.end() ? 1 : 0;
}
