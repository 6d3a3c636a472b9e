#ifndef KORExtI3DGeoVisuBody_h
#define KORExtI3DGeoVisuBody_h

#include "KORBodyIdentificators.h"
#include "KORExtIGeoVisu.h"

class KORBRepBody;
class KORBRepFace;
class KORBRepVertex;
class KORSurfacicRep;

// The 3D representation of a B-rep body (KORI3DGeoVisu on "KORMKBody", kept for the body's life): a
// marker for a body of one vertex, a fixed-size symbol for a body that is one infinite plane face, else
// the surfacic representation its tessellation fills, with levels of detail. The cells shown are kept
// in the identificator table, by type, in the order they were added.
class KORExtI3DGeoVisuBody : public KORExtIGeoVisu
{
  KORDeclareClass

public:
  enum BodyKind : int
  {
    Surfacic = 0,
    MonoVertex = 1,
    PlaneBody = 2
  };
  static constexpr float PlaneSymbolSize = 15.0f;
  static constexpr float PlaneBoundingValue = 11.0f;
  static constexpr int LodCount = 7;
  static constexpr float LodRatios[LodCount] = {0.5f, 0.75f, 0.875f, 0.937f, 0.968f, 0.984f, 0.992f};

  KORExtI3DGeoVisuBody();
  explicit KORExtI3DGeoVisuBody(KORBaseUnknown* iExtended);
  ~KORExtI3DGeoVisuBody() override;

  KORRep* BuildRep() override;

  KORBodyIdentificators& GetIdentificators() { return _identificators; }
  int GetBodyKind() const { return _bodyKind; }

  static KORExtensionAdapter* CreateLinked(KORBaseUnknown* iObject);

private:
  KORRep* BuildBodyMonoVertex(KORBRepVertex* iVertex);
  KORRep* BuildBodyPlane(KORBRepFace* iFace);
  KORRep* BuildSurfacicRep(KORBRepBody& iBody);
  void MakeLod(KORSurfacicRep& ioRep) const;

  KORBodyIdentificators _identificators;
  int _bodyKind = Surfacic;
  int _display = 0;
};

#endif
