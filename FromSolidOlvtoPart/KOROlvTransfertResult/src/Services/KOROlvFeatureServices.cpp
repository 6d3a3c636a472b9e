#include "KOROlvConversionServices.h"

#include "KORCSGTrace.h"
#include "KORFormat.h"
#include "KORIAlias.h"
#include "KORIMfSynchroFailureReportMng.h"
#include "Services/KOROlvFeatureNames.h"
#include "Services/KOROlvOutputMessages.h"

#include <string>

namespace
{
// The formats a conversion is asked for, known once this library is loaded.
const int conversionFormatsRegistration = [] {
  KORFormat::RegisterFormat("KORVA_SPEC");
  KORFormat::RegisterFormat("KORVA_RESULT");
  return 0;
}();

void TraceFinalOutput(const KOROlvOutputMessage& iMessage, const KORISpecObject_var& iFeature, int iStatus)
{
  if (!CSGTrace.IsActive())
    return;
  std::string line = "The KORVA Olv " + iMessage.kindWord + iMessage.identifier + KOROlvStatusPhrase(iStatus);
  if (iStatus == -1)
  {
    const KORIAlias_var alias(iFeature);
    line += alias ? alias->GetAlias().ConvertToChar() : std::string(" quelque chose pas atteignable par GetAlias ");
  }
  CSGTrace.TraPutLN(((iStatus > 0 ? " Error = " : " DEBUG Olv to Nuv = ") + line).c_str());
  CSGTrace.TraPutLN(((iMessage.father ? " Father Messages = " : " Messages = ") + iMessage.text).c_str());
}
} // namespace

void SetNameOnFeature(KORISpecObject_var iFeature, const KORUnicodeString& iName, int iReplaceSuffix)
{
  const std::string name = iName.ConvertToChar();
  if (!iFeature || name.empty())
    return;
  const KORIAlias_var alias(iFeature);
  const std::string current = alias ? alias->GetAlias().ConvertToChar() : std::string();
  const KORUnicodeString named(KOROlvNamedAlias(current, name, iReplaceSuffix != 0).c_str());
  iFeature->SetDisplayName(named);
  iFeature->SetName(named);
  if (alias)
    alias->SetAlias(named);
  CSGTrace.TraPutLN(("SetNameOnFeature " + name + " -> " + std::string(named.ConvertToChar())).c_str());
}

void GenerateOutputOlvNuv(int iModel, KORIPrtPart_var iPart, KORISpecObject_var iFeature, int iElement,
                          KORRawCollint iFailedElements, int, int iStatus)
{
  if (iElement == 0 || (iStatus == 0 && !CSGDebugOn))
    return;
  const KORISpecObject_var feature = iFeature ? iFeature : KORISpecObject_var(iPart ? iPart->GetMainTool() : nullptr);
  int model = iModel;
  SetCurrentModelOnNuv(&model);
  const KORIMfSynchroFailureReportMng_var report(iPart);
  if (!report)
    return;
  // Every read is made before the first message is recorded.
  const std::vector<KOROlvOutputMessage> messages = KOROlvOutputMessagesOf(iModel, iElement, iFailedElements, iStatus);
  for (const KOROlvOutputMessage& message : messages)
  {
    if (iStatus > 0 && !message.key.empty())
      report->AddMessage(feature, message.text.c_str());
    TraceFinalOutput(message, feature, iStatus);
  }
}
