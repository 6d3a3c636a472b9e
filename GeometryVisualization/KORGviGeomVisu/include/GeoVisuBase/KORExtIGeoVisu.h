#ifndef KORExtIGeoVisu_h
#define KORExtIGeoVisu_h

#include "KORExtIVisu.h"
#include "KORGraphicAttributeSet.h"

class KOR3DBoundingSphere;
class KORExtensionAdapter;
class KORGeometry;
class KORTrace;

// What a visualisation extension class declares besides its meta-object: CreateItself makes one
// without an object (for the dictionary's blind requests), CreateOn one that extends iObject.
#define KORGviDeclareExtension(Class)                                                                           \
  KORDeclareClass                                                                                               \
public:                                                                                                         \
  static KORBaseUnknown* CreateItself();                                                                        \
  static KORExtensionAdapter* CreateOn(KORBaseUnknown* iObject);                                                \
                                                                                                                \
private:

// Common base of the geometry visualisation extensions: the host's automatic attribute step does
// nothing here (attributes come from BuildRep and ModifyRep), and the bounding sphere and display sag
// of the object shown are computed alike for every member.
class KORExtIGeoVisu : public KORExtIVisu
{
  KORDeclareClass

public:
  using KORExtIVisu::KORExtIVisu;

  void SetGraphicAttribut() override;

  // The attribute set every member starts its primitives from: flag byte 0xFD, line type 1, 4 in
  // bits 12-15, the primitive kind given (0 single geometry, 1 vertex markers, 2 meshes), colour
  // word 255.
  static KORGraphicAttributeSet DefaultAttributeSet(int iPrimitiveKind = 0);

  // The sphere around the object's bounding box (infinite when the box cannot be computed), and
  // when asked the display sag (never finer than the container's resolution, or than the default model's
  // 0.001 without a container; at most the largest float) and the curve sag.
  void ComputeBoundingAndSag(const KORGeometry* iGeometry, KOR3DBoundingSphere& oSphere, float* oSag,
                             float* oCurveSag) const;

  // The trace of this framework's representations (off unless switched on).
  static KORTrace& Trace();
};

#endif
