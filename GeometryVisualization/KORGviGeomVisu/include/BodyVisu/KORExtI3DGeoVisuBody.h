#ifndef KORExtI3DGeoVisuBody_h
#define KORExtI3DGeoVisuBody_h

#include "KORBodyIdentificators.h"
#include "KORExtIGeoVisu.h"

class KORBRepBody;
class KORBRepFace;
class KORBRepVertex;
class KORModifyAttribut;
class KORSurfacicRep;
class KORTrace;

// The 3D representation of a B-rep body (KORI3DGeoVisu on "KORMKBody", kept for the body's life): a
// marker for a body of one vertex, a fixed-size symbol for a body that is one infinite plane face, else
// the surfacic representation its tessellation fills, with levels of detail. The cells shown are kept
// in the identificator table, by type, in the order they were added. A change of the body's graphic
// properties restyles the kept representation, for the whole body or for the one cell picked; picks
// and highlights go between the representation's sub-elements and the body's cells through the table.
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
  // 0 for a change of the surfacic properties (the next build shows it), 1 for the other property
  // changes, else the base's answer.
  int ModifyRep(const KORNotification& iNotification) override;
  int BuildRepPath(KORPathElement& iPath, KORRepPath& oRepPath) override;
  // The picked cell's sub-element; for a face also those of the cells bounding it, each once.
  int BuildHighlightLook(KORPathElement& iPath, KORRepPath& oRepPath) override;
  // The body, then the cell behind the picked sub-element.
  int DecodeGraphic(KORPickPath& iPickPath, KORPathElement& oPathElt) override;

  // Whether edges are asked of the tessellation as point numbers of their faces' meshes: the
  // environment variable "KORVisUseEdgeGP" set (any value) when the library was loaded.
  static bool UsesEdgeGP();
  // The traces of building, of property changes and of picks (off unless switched on).
  static KORTrace& BuildTrace();
  static KORTrace& ModifyTrace();
  static KORTrace& DecodeTrace();

  KORBodyIdentificators& GetIdentificators() { return _identificators; }
  int GetBodyKind() const { return _bodyKind; }

  static KORExtensionAdapter* CreateLinked(KORBaseUnknown* iObject);

private:
  KORRep* BuildBodyMonoVertex(KORBRepVertex* iVertex);
  KORRep* BuildBodyPlane(KORBRepFace* iFace);
  KORRep* BuildSurfacicRep(KORBRepBody& iBody);
  void MakeLod(KORSurfacicRep& ioRep) const;
  // Lines of constant parameter over each finite face, 50 points each, as one group per face.
  void BuildIsoCurves(KORBRepBody& iBody, KORSurfacicRep& ioRep, int iNbU, int iNbV);
  void TraceCounts(KORSurfacicRep& iRep) const;

  // Property changes (the picked object, or null for the whole body).
  void ChangeMesh(const KORModifyAttribut& iChange, const KORBaseUnknown* iPicked);
  void ChangeEdges(const KORModifyAttribut& iChange);
  void ChangePoints(const KORModifyAttribut& iChange, const KORBaseUnknown* iPicked);
  // Traces iTraceLine and puts the representation into the path: true when there is one and it is
  // surfacic (the path then takes sub-elements).
  bool StartSurfacicPath(const char* iTraceLine, KORRepPath& oRepPath);
  void ChangeLines(const KORModifyAttribut& iChange, const KORBaseUnknown* iPicked);
  // The position in the table (the sub-element number) of the cell's entry of that type; -1 when none.
  int SubElementOf(int iType, const KORBaseUnknown* iCell) const;

  KORBodyIdentificators _identificators;
  int _bodyKind = Surfacic;
  int _display = 0;
};

#endif
