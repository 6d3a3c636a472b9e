#include "KORSiFiShuttle_3DGeoVisu.h"

#include "KOR3DAxisRep.h"
#include "KOR3DBagRep.h"
#include "KOR3DBoundingSphere.h"
#include "KOR3DCustomRep.h"
#include "KOR3DFixedArrowGP.h"
#include "KORDictionary.h"
#include "KORFeature.h"
#include "KORI3DGeoVisu.h"
#include "KORISiShuttle.h"
#include "KORMathTransformation.h"
#include "TIE_KORI3DGeoVisu.h"

#include <memory>

KORImplementClass(KORSiFiShuttle_3DGeoVisu, DataExtension, KORExtIVisu, FittingSimulation)
KORImplementTIE(KORI3DGeoVisu, KORSiFiShuttle_3DGeoVisu)

namespace
{
KORExtensionAdapter* KORMakeShuttleVisu(KORBaseUnknown* iObject)
{
  KORBaseUnknown* implementation = iObject ? iObject->GetImpl(0) : nullptr;
  if (!implementation || !implementation->IsAKindOf("KORFeature"))
    return nullptr;
  auto* feature = static_cast<KORFeature*>(implementation);
  auto* visu = static_cast<KORSiFiShuttle_3DGeoVisu*>(feature->FindKeptExtension(KORSiFiShuttle_3DGeoVisu::MetaObject()));
  if (!visu)
  {
    visu = new KORSiFiShuttle_3DGeoVisu(feature);
    feature->KeepExtension(visu);
  }
  visu->AddRef();
  return visu;
}

const int shuttleVisuRegistration =
  (KORDictionary::Instance().AddLateTypeExtension("SHUTTLE", KORI3DGeoVisu::MetaObject(), &KORMakeShuttleVisu), 0);

KOR4x4Matrix KORShuttleVisuMatrixOf(const KORMathTransformation& iT)
{
  double coef[12];
  iT.GetCoef(coef);
  return KOR4x4Matrix::FromCoefficients(coef);
}

// The x and y arrows share one look, the z arrow another: the base word with its high byte replaced.
constexpr uint32_t KORShuttleVisuArrowWord(uint32_t iHighByte)
{
  return (KORGraphicAttributeSet::DefaultWord0 & 0x00ffffffu) | iHighByte << 24;
}

std::unique_ptr<KORRep> KORBuildAnchor0Rep()
{
  auto rep = std::make_unique<KOR3DCustomRep>();
  const float origin[3] = {0.f, 0.f, 0.f};
  const float directions[3][3] = {{1.f, 0.f, 0.f}, {0.f, 1.f, 0.f}, {0.f, 0.f, 1.f}};
  const char* const labels[3] = {"x", "y", "z"};
  const uint32_t highBytes[3] = {0xf4u, 0xf4u, 0xf6u};
  for (int axis = 0; axis < 3; ++axis)
    rep->AddGP(new KOR3DFixedArrowGP(origin, directions[axis], labels[axis], 8, 2, 0),
               KORGraphicAttributeSet(KORShuttleVisuArrowWord(highBytes[axis]), 255));
  rep->SetBoundingElement(KOR3DBoundingSphere(origin, 0.f, 8.f));
  return rep;
}
} // namespace

KORSiFiShuttle_3DGeoVisu::KORSiFiShuttle_3DGeoVisu(KORFeature* iFeature) : _feature(iFeature)
{
  // The feature keeps this extension: it answers for it unreferenced.
  _impl = iFeature;
}

KORSiFiShuttle_3DGeoVisu::~KORSiFiShuttle_3DGeoVisu()
{
  _impl = nullptr;
}

ULONG KORSiFiShuttle_3DGeoVisu::AddRef()
{
  return _feature->AddRef();
}

ULONG KORSiFiShuttle_3DGeoVisu::Release()
{
  return _feature->Release();
}

KORRep* KORSiFiShuttle_3DGeoVisu::BuildRep()
{
  auto* bag = new KOR3DBagRep();
  KORISiShuttle_var shuttle(static_cast<KORBaseUnknown*>(_feature));
  if (!shuttle)
    return bag;
  const int count = shuttle->GetNbAnchors();
  const bool axesVisible = shuttle->GetAxisVisibility() != 0;
  for (int i = 0; i < count; ++i)
  {
    KORMathTransformation anchor;
    if (!shuttle->GetAnchor(anchor, i))
      continue;
    if (i == 0)
    {
      bag->AddChild(KORBuildAnchor0Rep());
      bag->SetMatrix(KORShuttleVisuMatrixOf(anchor));
    }
    else if (axesVisible)
    {
      // Inside the bag: drawn relative to anchor 0, as the anchor is stored.
      bag->AddChild(std::make_unique<KOR3DAxisRep>(KORShuttleVisuMatrixOf(anchor), 3, "", "", ""));
    }
  }
  return bag;
}
