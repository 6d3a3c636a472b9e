#include "KORReportLabelServices.h"

#include "KORNamingPrintable.h"
#include "KORReportErrors.h"
#include "KORReportGNAccess.h"
#include "KORReportHolders.h"
#include "KORReportIRedge.h"
#include "KORReportRsur.h"

#include <memory>
#include <string>

namespace
{
const char* const KORStrategyNames[] = {"None", "AtLeastOneNoSharedIncluded", "AllPartiallySharedIncluded",
                                        "AllOrientedIncluded", "AllExactly"};

// The support label of a face's extended label, as a new string.
KORString* KORLabelFaceSupport(const KORString& iFaceLabel)
{
  KORReportRsur face(&iFaceLabel);
  KORReportStringsHolder supports(face.GetSupportLabel());
  if (!supports || supports->Size() == 0 || !(*supports)[1])
    KORReportRaise(KORReportInputError, 0x20001);
  return new KORString(*(*supports)[1]);
}

// The support labels of the faces, in a new list (null for no face).
KORListPtrKORString* KORLabelFaceSupports(const KORListValKORString& iFaceLabels)
{
  if (iFaceLabels.Size() == 0)
    return nullptr;
  KORReportStringsHolder supports(new KORListPtrKORString());
  for (const KORString& faceLabel : iFaceLabels)
    supports->Append(KORLabelFaceSupport(faceLabel));
  return supports.release();
}
} // namespace

KORString* BuildFsurLabel(long iSpecId, KORString iName, KORListValKORString iFaceLabels)
{
  KORListValKORString supports;
  for (const KORString& faceLabel : iFaceLabels)
  {
    std::unique_ptr<KORString> support(KORLabelFaceSupport(faceLabel));
    supports.Append(*support);
  }
  std::unique_ptr<KORString> label(KORReportGNAccess::BuildGNLabel(iSpecId, supports, iName));
  if (!label)
    KORReportRaise(KORReportInternalError, 0x20001);
  KORReportRsur face(label.get(), nullptr, KORReportPartition::None);
  return face.GetExtendedLabel();
}

KORString* BuildRsurLabel(KORString iFaceLabel, KORListValKORString iLimitFaceLabels,
                          KORReportPartition::FlagType iFlag)
{
  if (iFlag == KORReportPartition::None && iLimitFaceLabels.Size() != 0)
    KORReportRaise(KORReportInputError, 0x20001);
  KORReportStringsHolder limits(KORLabelFaceSupports(iLimitFaceLabels));
  std::unique_ptr<KORString> support(KORLabelFaceSupport(iFaceLabel));
  KORReportRsur face(support.get(), limits.get(), iFlag);
  return face.GetExtendedLabel();
}

KORString* BuildIRedgeLabel(KORString iFace1Label, KORString iFace2Label, KORListValKORString iLimit1FaceLabels,
                            KORListValKORString iLimit2FaceLabels, KORReportPartition::FlagType iFlag)
{
  if (iFlag == KORReportPartition::None && (iLimit1FaceLabels.Size() != 0 || iLimit2FaceLabels.Size() != 0))
    KORReportRaise(KORReportInputError, 0x20001);
  KORReportStringsHolder limits1(KORLabelFaceSupports(iLimit1FaceLabels));
  KORReportStringsHolder limits2(KORLabelFaceSupports(iLimit2FaceLabels));
  KORReportIRedge edge(&iFace1Label, &iFace2Label, limits1.get(), limits2.get(), iFlag);
  return edge.GetExtendedLabel();
}

KORString* BuildVertexLabel(KORListValKORString)
{
  return nullptr;
}

const char* GetNameFromStrategy(KORReportPartition::FlagType iFlag)
{
  const int value = static_cast<int>(iFlag);
  return value >= 0 && value <= 4 ? KORStrategyNames[value] : nullptr;
}

KORReportPartition::FlagType GetStrategyFromName(const KORNamingPrintable* iName)
{
  if (!iName)
    return KORReportPartition::None;
  const std::string name = iName->ConvertToChar();
  for (int value = 0; value <= 4; ++value)
  {
    if (name == KORStrategyNames[value])
      return static_cast<KORReportPartition::FlagType>(value);
  }
  return KORReportPartition::None;
}
