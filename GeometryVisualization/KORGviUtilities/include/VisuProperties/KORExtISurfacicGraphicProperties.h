#ifndef KORExtISurfacicGraphicProperties_h
#define KORExtISurfacicGraphicProperties_h

#include "KORExtensionAdapter.h"

class KORISurfacicGraphicProperties;
class KORSurfacicGraphicAttribut;

// Base of the extensions that serve KORISurfacicGraphicProperties on a modeled object: the attribute
// "SurfacicVisuAttr" kept on the object, whatever the release switch. Setters change the stored
// attribute (a new one when there is none); nothing happens without KORIProperty.
class KORExtISurfacicGraphicProperties : public KORExtensionAdapter
{
  KORDeclareClass

public:
  KORExtISurfacicGraphicProperties();
  explicit KORExtISurfacicGraphicProperties(KORBaseUnknown* iExtended);
  ~KORExtISurfacicGraphicProperties() override;

  virtual void SetVisualizationMode(int iMode);
  virtual int GetVisualizationMode();
  virtual void SetIsoparsNumberInU(int iCount);
  virtual int GetIsoparsNumberInU();
  virtual void SetIsoparsNumberInV(int iCount);
  virtual int GetIsoparsNumberInV();
  virtual void SetValue(KORISurfacicGraphicProperties* iOther);

private:
  KORSurfacicGraphicAttribut ReadAttribute() const;
  template <class Change>
  void ChangeAttribute(Change iChange);
};

#endif
