#ifndef KORTessStore_h
#define KORTessStore_h

class KORCell;
class KORFace;
class KORTessEdgeIter;
class KORTessIsoparIter;
class KORTessPointIter;
class KORTessStripeIter;
class KORTessTrianIter;

// The receiver a body's tessellation (KORTessellate) fills cell by cell. The tessellator asks
// DoYouNeed for each edge and face before tessellating it and calls the store's operation with iNew
// 1 and the cell's data when needed, with iNew 0 and no data when not (nor when the cell serves
// KORISavedMesh with a mesh saved under the settings' sag, step and angle and the cell's side key,
// 0 for edges). The base stores nothing, except that the form of triangles and isoparametric curves
// hands the triangles to the triangles-only form.
class KORTessStore
{
public:
  KORTessStore() = default;
  KORTessStore(const KORTessStore&) = delete;
  KORTessStore& operator=(const KORTessStore&) = delete;
  virtual ~KORTessStore();

  // 1 when the cell must be tessellated, 0 when the store already holds what it needs of it.
  virtual unsigned char DoYouNeed(KORCell* iCell);
  // A vertex at iCoordinates (three reals).
  virtual void StoreVertex(KORCell* iVertex, const double* iCoordinates, int iNew, void* iExtra);
  // An edge as iCount points of 3 floats each, from its start to its end vertex; the array is the
  // tessellator's.
  virtual void StoreEdge(KORCell* iEdge, int iNew, long iCount, const float* iPoints);
  // An edge as point numbers of the meshes of its faces, delivered after those faces (only when asked
  // with AskForCurveDataAsPointsFace).
  virtual void StoreEdge(KORCell* iEdge, int iNew, KORTessEdgeIter* iEdgeIter);
  // A face's mesh, triangles only: iVolume 1 when the face bounds a volume; iSide the side key,
  // minus the product of the face's orientation in its volume and its own orientation (0 without a
  // volume); iPlane 1 for a planar mesh. Fans and polygons are never delivered (0 and null).
  virtual void StoreFace(KORFace* iFace, int iNew, int iVolume, int iSide, int iPlane, long iNumberOfPoints,
                         KORTessPointIter* iPoints, long iNumberOfStrips, KORTessStripeIter* iStrips,
                         long iNumberOfFans, KORTessStripeIter* iFans, long iNumberOfPolygons,
                         KORTessStripeIter* iPolygons, long iNumberOfTriangles, KORTessTrianIter* iTriangles);
  // A face's isoparametric polylines only (settings' isoparametric calculation 2): point numbers into
  // the iNumberOfPoints points.
  virtual void StoreFace(KORFace* iFace, int iNew, int iVolume, int iSide, int iPlane, long iNumberOfPoints,
                         KORTessPointIter* iPoints, long iNumberOfIsopars, KORTessIsoparIter* iIsopars);
  // A face's triangles and isoparametric polylines (isoparametric calculation 1).
  virtual void StoreFace(KORFace* iFace, int iNew, int iVolume, int iSide, int iPlane, long iNumberOfPoints,
                         KORTessPointIter* iPoints, long iNumberOfStrips, KORTessStripeIter* iStrips,
                         long iNumberOfFans, KORTessStripeIter* iFans, long iNumberOfPolygons,
                         KORTessStripeIter* iPolygons, long iNumberOfTriangles, KORTessTrianIter* iTriangles,
                         long iNumberOfIsopars, KORTessIsoparIter* iIsopars);

  // Asks for edges as point numbers of their faces' meshes. The tessellation serves an edge so when
  // its faces were delivered before it (GetFaces before GetEdges) and hold its points; any other edge
  // comes as a float polyline.
  void AskForCurveDataAsPointsFace() { _pointsFaceAsked = 1; }
  int IsCurveDataAsPointsFaceAsked() const { return _pointsFaceAsked; }

private:
  int _pointsFaceAsked = 0;
};

#endif
