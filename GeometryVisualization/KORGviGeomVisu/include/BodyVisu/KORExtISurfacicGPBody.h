#ifndef KORExtISurfacicGPBody_h
#define KORExtISurfacicGPBody_h

#include "KORExtensionAdapter.h"
#include "KORSurfacicGraphicAttribut.h"

class KORISurfacicGraphicProperties;

// The surfacic graphic properties of a B-rep body (KORISurfacicGraphicProperties on "KORMKBody"): its
// visualisation mode and isoparametric counts, with the attribute's defaults, kept for the body's life.
class KORExtISurfacicGPBody : public KORExtensionAdapter, public KORSurfacicGraphicAttribut
{
  KORDeclareClass

public:
  KORExtISurfacicGPBody();
  explicit KORExtISurfacicGPBody(KORBaseUnknown* iExtended);
  ~KORExtISurfacicGPBody() override;

  using KORSurfacicGraphicAttribut::GetIsoparsNumberInU;
  using KORSurfacicGraphicAttribut::GetIsoparsNumberInV;
  using KORSurfacicGraphicAttribut::GetVisualizationMode;
  // Copies the other's mode and counts; null: nothing.
  void SetValue(KORISurfacicGraphicProperties* iOther);

  static KORExtensionAdapter* CreateLinked(KORBaseUnknown* iObject);
};

#endif
