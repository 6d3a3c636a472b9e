#include "KORAppliToken.h"

#include "KORUnicodeString.h"

#include <map>
#include <memory>
#include <string>
#include <utility>

namespace
{
// One token per (alias, type) pair, kept until all are removed.
std::map<std::pair<std::string, std::string>, std::unique_ptr<KORAppliToken>>& KORAppliTokens()
{
  static std::map<std::pair<std::string, std::string>, std::unique_ptr<KORAppliToken>> tokens;
  return tokens;
}
} // namespace

const KORAppliToken* KORAppliToken::GetToken(const KORUnicodeString& iAlias, const KORUnicodeString& iType, int)
{
  const auto found = KORAppliTokens().find({iAlias.GetText(), iType.GetText()});
  return found == KORAppliTokens().end() ? nullptr : found->second.get();
}

void KORAppliToken::AddToken(const KORUnicodeString& iAlias, const KORUnicodeString& iType)
{
  auto& token = KORAppliTokens()[{iAlias.GetText(), iType.GetText()}];
  if (!token)
    token.reset(new KORAppliToken);
}

void KORAppliToken::RemoveAllTokens() { KORAppliTokens().clear(); }
