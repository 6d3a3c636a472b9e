#include "KORExtISurfacicGPBody.h"

#include "BodyVisu/KORGviLinkedExtension.h"
#include "KORDictionary.h"
#include "KORISurfacicGraphicProperties.h"
#include "TIE_KORISurfacicGraphicProperties.h"

KORImplementClass(KORExtISurfacicGPBody, CodeExtension, KORExtensionAdapter, GeometryVisualization)
KORImplementTIE(KORISurfacicGraphicProperties, KORExtISurfacicGPBody)

namespace
{
const int surfacicGPBodyRegistration =
  (KORDictionary::Instance().AddLateTypeExtension("KORMKBody", KORISurfacicGraphicProperties::MetaObject(),
                                                  &KORExtISurfacicGPBody::CreateLinked),
   0);
} // namespace

KORExtISurfacicGPBody::KORExtISurfacicGPBody() = default;

KORExtISurfacicGPBody::KORExtISurfacicGPBody(KORBaseUnknown* iExtended) : KORExtensionAdapter(iExtended) {}

KORExtISurfacicGPBody::~KORExtISurfacicGPBody() = default;

void KORExtISurfacicGPBody::SetValue(KORISurfacicGraphicProperties* iOther)
{
  if (!iOther)
    return;
  SetVisualizationMode(iOther->GetVisualizationMode());
  SetIsoparsNumberInU(iOther->GetIsoparsNumberInU());
  SetIsoparsNumberInV(iOther->GetIsoparsNumberInV());
}

KORExtensionAdapter* KORExtISurfacicGPBody::CreateLinked(KORBaseUnknown* iObject)
{
  return KORGviLinkedExtension<KORExtISurfacicGPBody>(iObject);
}
