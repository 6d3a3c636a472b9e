#include "KORExtISurfacicGraphicProperties.h"

#include "KORIProperty.h"
#include "KORISurfacicGraphicProperties.h"
#include "KORSurfacicGraphicAttribut.h"
#include "TIE_KORISurfacicGraphicProperties.h"

KORImplementClass(KORExtISurfacicGraphicProperties, CodeExtension, KORExtensionAdapter, GeometryVisualization)
KORImplementTIE(KORISurfacicGraphicProperties, KORExtISurfacicGraphicProperties)

namespace
{
constexpr const char* KORVisSurfacicAttribute = "SurfacicVisuAttr";
} // namespace

KORExtISurfacicGraphicProperties::KORExtISurfacicGraphicProperties() = default;

KORExtISurfacicGraphicProperties::KORExtISurfacicGraphicProperties(KORBaseUnknown* iExtended)
  : KORExtensionAdapter(iExtended)
{
}

KORExtISurfacicGraphicProperties::~KORExtISurfacicGraphicProperties() = default;

KORSurfacicGraphicAttribut KORExtISurfacicGraphicProperties::ReadAttribute() const
{
  KORIProperty_var property(GetExtendedObject());
  CORBAAny value;
  double stored = 0.0;
  if (!property.GetPointer() || FAILED(property->GetProperty(KORVisSurfacicAttribute, value)) || !value.Get(stored))
    return KORSurfacicGraphicAttribut();
  return KORSurfacicGraphicAttribut(stored);
}

template <class Change>
void KORExtISurfacicGraphicProperties::ChangeAttribute(Change iChange)
{
  KORIProperty_var property(GetExtendedObject());
  if (!property.GetPointer())
    return;
  KORSurfacicGraphicAttribut attribute = ReadAttribute();
  iChange(attribute);
  property->SetProperty(KORVisSurfacicAttribute, CORBAAny(attribute.GetValue()));
}

void KORExtISurfacicGraphicProperties::SetVisualizationMode(int iMode)
{
  ChangeAttribute([iMode](KORSurfacicGraphicAttribut& ioAttribute) { ioAttribute.SetVisualizationMode(iMode); });
}

int KORExtISurfacicGraphicProperties::GetVisualizationMode()
{
  return ReadAttribute().GetVisualizationMode();
}

void KORExtISurfacicGraphicProperties::SetIsoparsNumberInU(int iCount)
{
  ChangeAttribute([iCount](KORSurfacicGraphicAttribut& ioAttribute) { ioAttribute.SetIsoparsNumberInU(iCount); });
}

int KORExtISurfacicGraphicProperties::GetIsoparsNumberInU()
{
  return ReadAttribute().GetIsoparsNumberInU();
}

void KORExtISurfacicGraphicProperties::SetIsoparsNumberInV(int iCount)
{
  ChangeAttribute([iCount](KORSurfacicGraphicAttribut& ioAttribute) { ioAttribute.SetIsoparsNumberInV(iCount); });
}

int KORExtISurfacicGraphicProperties::GetIsoparsNumberInV()
{
  return ReadAttribute().GetIsoparsNumberInV();
}

void KORExtISurfacicGraphicProperties::SetValue(KORISurfacicGraphicProperties* iOther)
{
  if (!iOther)
    return;
  SetVisualizationMode(iOther->GetVisualizationMode());
  SetIsoparsNumberInU(iOther->GetIsoparsNumberInU());
  SetIsoparsNumberInV(iOther->GetIsoparsNumberInV());
}
