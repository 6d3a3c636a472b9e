#ifndef KORTessStoreVisu_h
#define KORTessStoreVisu_h

#include "KORGraphicAttributeSet.h"
#include "KORTessSettings.h"
#include "KORTessStore.h"

#include <vector>

class KORBaseUnknown;
class KORBodyIdentificators;
class KORBRepBody;
class KOR3DFaceGP;
class KORExtISavedMesh;
class KORGraphicPrimitive;
class KORSurfacicRep;

// The store that turns a body's tessellation into its surfacic representation: edges and vertices as
// elements of their type (0 boundary edges, 1 internal sharp edges, 3 end points, 4 sharp points, 6
// surfacic points, 7 free points, 8 free edges, 9 plane symbols of infinite faces), faces as face
// meshes, each shown cell recorded in the identificator table. Meshes are saved on the cells under
// the settings' sag, step and angle (and the face's side) and shown from there when asked again.
// It neither owns nor frees the representation, the table or the body.
class KORTessStoreVisu : public KORTessStore
{
public:
  // Element types of the representation and identificator types of the table.
  struct Kind
  {
    int element = -1; // -1: not shown
    int ident = -1;
  };

  KORTessStoreVisu(KORSurfacicRep& ioRep, KORBodyIdentificators& ioIdentificators, const KORTessSettings& iSettings,
                   KORBaseUnknown* iBody);
  ~KORTessStoreVisu() override;

  unsigned char DoYouNeed(KORCell* iCell) override;
  void StoreVertex(KORCell* iVertex, const double* iCoordinates, int iNew, void* iExtra) override;
  void StoreEdge(KORCell* iEdge, int iNew, long iCount, const float* iPoints) override;
  // The edge through the vertices of its faces' meshes, shown here before it.
  void StoreEdge(KORCell* iEdge, int iNew, KORTessEdgeIter* iEdgeIter) override;
  void StoreFace(KORFace* iFace, int iNew, int iVolume, int iSide, int iPlane, long iNumberOfPoints,
                 KORTessPointIter* iPoints, long iNumberOfStrips, KORTessStripeIter* iStrips, long iNumberOfFans,
                 KORTessStripeIter* iFans, long iNumberOfPolygons, KORTessStripeIter* iPolygons,
                 long iNumberOfTriangles, KORTessTrianIter* iTriangles) override;
  void StoreFace(KORFace* iFace, int iNew, int iVolume, int iSide, int iPlane, long iNumberOfPoints,
                 KORTessPointIter* iPoints, long iNumberOfIsopars, KORTessIsoparIter* iIsopars) override;
  void StoreFace(KORFace* iFace, int iNew, int iVolume, int iSide, int iPlane, long iNumberOfPoints,
                 KORTessPointIter* iPoints, long iNumberOfStrips, KORTessStripeIter* iStrips, long iNumberOfFans,
                 KORTessStripeIter* iFans, long iNumberOfPolygons, KORTessStripeIter* iPolygons,
                 long iNumberOfTriangles, KORTessTrianIter* iTriangles, long iNumberOfIsopars,
                 KORTessIsoparIter* iIsopars) override;

  int GetVisualizationMode() const { return _mode; }
  int GetDisplaySettings() const { return _display; }
  // How the cell would be shown under the display settings in force.
  Kind ClassifyEdge(KORCell* iEdge) const;
  Kind ClassifyVertex(KORCell* iVertex) const;

  // Attribute words of the elements.
  static constexpr KORGraphicAttributeSet EndPointSet{0xF9014000u, 0xFFu};
  static constexpr KORGraphicAttributeSet SharpPointSet{0xF8014000u, 0xFFu};
  static constexpr KORGraphicAttributeSet SurfacicPointSet{0xF9014010u, 0xFFu};
  static constexpr KORGraphicAttributeSet FreePointSet{0xF8015000u, 0xFFu};
  static constexpr KORGraphicAttributeSet EdgeSet{0xF9014210u, 0xFFu};
  static constexpr KORGraphicAttributeSet FreeEdgeSet{0xF8014100u, 0xFFu};
  static constexpr KORGraphicAttributeSet PlaneSet{0xF7014200u, 0xFFu};
  static constexpr KORGraphicAttributeSet IsoSet{0xFC014010u, 0xFFu};
  static constexpr float PlaneSymbolSize = 15.0f;

private:
  bool IsInfinite(const KORCell* iCell) const;
  // Whether the face bounds a volume, and the side key of its saved mesh.
  bool BoundsVolume(const KORCell* iFace, int* oSide) const;
  KORExtISavedMesh* SavedMeshOf(KORCell* iCell) const;
  void AddEdge(KORGraphicPrimitive* iPrimitive, const Kind& iKind, KORCell* iEdge);
  void AddFace(KORGraphicPrimitive* iPrimitive, bool iBoundsVolume, KORCell* iFace);
  void AddIsoGroup(KORGraphicPrimitive** iLines, int iCount, KORCell* iFace);
  void AddPlaneSymbol(KORCell* iFace);
  // The face's isoparametric polylines as one group.
  void StoreIsopars(KORFace* iFace, long iNumberOfPoints, KORTessPointIter* iPoints, KORTessIsoparIter* iIsopars);
  // The face mesh shown for the face, null when none is.
  KOR3DFaceGP* ShownFaceMesh(const KORFace* iFace) const;

  KORSurfacicRep& _rep;
  KORBodyIdentificators& _identificators;
  KORTessSettings _settings;
  KORBRepBody* _body;
  int _mode = 1;
  int _display = 0;
  int _vadr4 = 0;
  bool _anyInfinite = false;
  // The build trace asked once per build, not per cell.
  bool _traced = false;
  std::vector<float> _floats;
  std::vector<float> _normals;
  std::vector<float> _uv;
  std::vector<int> _triangles;
  std::vector<int> _strips;
  std::vector<int> _stripCounts;
  std::vector<int> _numbers;
  std::vector<float> _line;
  std::vector<KORGraphicPrimitive*> _lines;
};

#endif
