#include "KORMfLabelBuilders.h"

#include "KORFeature.h"
#include "KORISpecObject.h"
#include "KORListValKORString.h"
#include "KORMmPartContainer.h"
#include "KORReportLabelServices.h"
#include "KORString.h"

#include <cstring>
#include <memory>
#include <string>

namespace
{
const KORFeature* KORMfFeatureOf(KORBaseUnknown* iObject)
{
  KORBaseUnknown* implementation = iObject ? iObject->GetImpl(0) : nullptr;
  return implementation && implementation->IsAKindOf("KORFeature") ? static_cast<const KORFeature*>(implementation)
                                                                    : nullptr;
}

std::string KORMfJoined(const KORListValKORUnicodeString& iSet)
{
  std::string joined = "{";
  for (int i = 1; i <= iSet.Size(); ++i)
  {
    if (i > 1)
      joined += ",";
    joined += iSet[i].ConvertToChar();
  }
  return joined + "}";
}

// "<kind>(<feature number>;<parts>)", or empty without a feature.
void KORMfFeatureLabel(const char* iKind, KORISpecObject* iFeature, const std::string& iParts, KORUnicodeString& oLabel)
{
  const long id = KORMfGetDiezele(iFeature);
  oLabel = id ? KORUnicodeString(std::string(iKind) + "(" + std::to_string(id) + iParts + ")") : KORUnicodeString();
}
} // namespace

long KORMfGetDiezele(KORISpecObject* iFeature)
{
  const KORFeature* feature = KORMfFeatureOf(iFeature);
  return feature && feature->GetDocument() ? feature->GetId() : 0;
}

KORBrpGraph* KORMfFindBrpGraph(KORBaseUnknown* iContainerOrFeature)
{
  KORBaseUnknown* implementation = iContainerOrFeature ? iContainerOrFeature->GetImpl(0) : nullptr;
  if (implementation && implementation->IsAKindOf("KORFeature"))
    implementation = static_cast<KORFeature*>(implementation)->GetDocument();
  if (!implementation || !implementation->IsAKindOf("KORMmPartContainer"))
    return nullptr;
  return static_cast<KORMmPartContainer*>(implementation)->GetNamingGraph();
}

int KORMfSyntaxeFsur(KORISpecObject* iFeature, const char* iKey)
{
  if (!KORMfGetDiezele(iFeature) || !iKey)
    return 0;
  const char* const keys[] = {MfKeyTop, MfKeyBottom, MfKeyStart, MfKeyEnd, MfKeyExtrudedFrom};
  for (int i = 0; i < 5; ++i)
  {
    if (std::strcmp(keys[i], iKey) == 0)
      return i + 1;
  }
  return 0;
}

void KORBuildPrismEtiquette(KORISpecObject* iFeature, int iCode, const KORUnicodeString& iSketchLabel,
                            KORUnicodeString& oLabel)
{
  KORMfFeatureLabel("Prism", iFeature, ";" + std::to_string(iCode) + ";" + iSketchLabel.ConvertToChar(), oLabel);
}

void KORBuildSweepEtiquette(KORISpecObject* iFeature, int iCode, const KORUnicodeString& iProfileLabel,
                            const KORUnicodeString& iCentreLabel, KORUnicodeString& oLabel)
{
  KORMfFeatureLabel("Sweep", iFeature,
                    ";" + std::to_string(iCode) + ";" + iProfileLabel.ConvertToChar() + ";" +
                      iCentreLabel.ConvertToChar(),
                    oLabel);
}

void KORBuildSketchEtiquette(KORISpecObject* iElement, const KORUnicodeString& iText, KORUnicodeString& oLabel)
{
  KORMfFeatureLabel("Sketch", iElement, std::string(";") + iText.ConvertToChar(), oLabel);
}

void KORBuildSplitEtiquette(KORISpecObject* iFeature, const KORUnicodeString& iKeptLabel, KORUnicodeString& oLabel)
{
  KORMfFeatureLabel("Split", iFeature, std::string(";") + iKeptLabel.ConvertToChar(), oLabel);
}

void KORBuildChamferEtiquette(KORISpecObject* iFeature, int iFace, const KORUnicodeString& iFirst,
                              const KORUnicodeString& iSecond, KORUnicodeString& oLabel)
{
  KORMfFeatureLabel("Chamfer", iFeature,
                    ";" + std::to_string(iFace) + ";" + iFirst.ConvertToChar() + ";" + iSecond.ConvertToChar(), oLabel);
}

void KORBuildDraftEtiquette(KORISpecObject* iFeature, int iFace, const KORUnicodeString& iSupport,
                            KORUnicodeString& oLabel)
{
  KORMfFeatureLabel("Draft", iFeature, ";" + std::to_string(iFace) + ";" + iSupport.ConvertToChar(), oLabel);
}

void KORBuildDatumEtiquette(KORISpecObject* iFeature, KORUnicodeString& oLabel)
{
  KORMfFeatureLabel("Datum", iFeature, "", oLabel);
}

void KORBuildDatumSubEltEtiquette(KORISpecObject* iFeature, int iSubElement, KORUnicodeString& oLabel)
{
  // A datum's face is named as a face of that feature, so that the naming can wrap it in the label of
  // a face made from it.
  const long id = KORMfGetDiezele(iFeature);
  oLabel = KORUnicodeString();
  if (!id)
    return;
  const std::string name = "DatumSub;" + std::to_string(iSubElement);
  const std::unique_ptr<KORString> label(BuildFsurLabel(id, KORString(name.c_str()), KORListValKORString()));
  if (label)
    oLabel = KORUnicodeString(label->CastToCharPtr());
}

void KORBuildRsurEtiquette(const KORUnicodeString& iLabel, const KORListValKORUnicodeString& iSet,
                           KORUnicodeString& oLabel)
{
  oLabel = KORUnicodeString(std::string("Rsur(") + iLabel.ConvertToChar() + ";" + KORMfJoined(iSet) + ")");
}

void KORBuildREdgeEtiquette(const KORUnicodeString& iFirst, const KORUnicodeString& iSecond,
                            const KORListValKORUnicodeString& iFirstSet, const KORListValKORUnicodeString& iSecondSet,
                            KORUnicodeString& oLabel)
{
  oLabel = KORUnicodeString(std::string("REdge(") + iFirst.ConvertToChar() + ";" + iSecond.ConvertToChar() + ";" +
                            KORMfJoined(iFirstSet) + ";" + KORMfJoined(iSecondSet) + ")");
}

void KORBuildFsurEtiquette(KORISpecObject* iFeature, const KORUnicodeString& iText,
                           const KORListValKORUnicodeString& iFaceLabels, KORUnicodeString& oLabel)
{
  KORMfFeatureLabel("Fsur", iFeature, std::string(";") + iText.ConvertToChar() + ";" + KORMfJoined(iFaceLabels),
                    oLabel);
}

void KORBuildTransforReplaceEtiquette(KORISpecObject* iFeature, int iInstance, const KORUnicodeString& iLabel,
                                      KORUnicodeString& oLabel)
{
  KORMfFeatureLabel("Transfor", iFeature, ";" + std::to_string(iInstance) + ";" + iLabel.ConvertToChar(), oLabel);
}

void KORBuildTransforDuplicateEtiquette(KORISpecObject* iFeature, int iInstance, const KORUnicodeString& iLabel,
                                        KORUnicodeString& oLabel)
{
  KORMfFeatureLabel("TransforDup", iFeature, ";" + std::to_string(iInstance) + ";" + iLabel.ConvertToChar(), oLabel);
}

void KORBuildThicknessEtiquette(KORISpecObject* iFeature, int iNumsur, const KORUnicodeString& iBelow,
                                KORUnicodeString& oLabel)
{
  KORMfFeatureLabel("Thickness", iFeature, ";" + std::to_string(iNumsur) + ";" + iBelow.ConvertToChar(), oLabel);
}

void KORBuildFilletEtiquette(KORISpecObject* iFeature, int iFace, const KORUnicodeString& iFirst,
                             const KORUnicodeString& iSecond, KORUnicodeString& oLabel)
{
  KORMfFeatureLabel("Fillet", iFeature,
                    ";" + std::to_string(iFace) + ";" + iFirst.ConvertToChar() + ";" + iSecond.ConvertToChar(), oLabel);
}

void KORBuildShellEtiquette(KORISpecObject* iFeature, int iSide, const KORUnicodeString& iBelow,
                            KORUnicodeString& oLabel)
{
  KORMfFeatureLabel("Shell", iFeature, ";" + std::to_string(iSide) + ";" + iBelow.ConvertToChar(), oLabel);
}
