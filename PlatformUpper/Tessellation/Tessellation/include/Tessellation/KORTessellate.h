#ifndef KORTessellate_h
#define KORTessellate_h

#include "KORTessSettings.h"

#include <cstddef>
#include <vector>

class KORBaseUnknown;
class KORBRepBody;
class KORTessStore;
struct KORTessMesh;

// The tessellation of a B-rep body for a store: Run asks the store, for each edge and face, whether
// it needs the cell and tessellates those it needs; GetVertices, GetEdges and GetFaces then deliver
// every cell to the store (iNew 0 for a cell the store declined). Settings that are not sound, or a
// body that is not a B-rep body, deliver nothing. The settings' isoparametric calculation chooses the
// faces' form: 0 triangles only, 1 triangles and isoparametric polylines, 2 polylines only (their
// counts the settings' NbIsoU and NbIsoV). Edges asked as points of their faces come so when
// GetFaces ran before GetEdges and the faces' meshes hold the edge's points.
class KORTessellate
{
public:
  // The body through any handle of it (its KORBody interface or the B-rep body itself).
  KORTessellate(const KORBaseUnknown* iBody, const KORTessSettings& iSettings);
  KORTessellate(const KORTessellate&) = delete;
  KORTessellate& operator=(const KORTessellate&) = delete;
  ~KORTessellate();

  // Answers 1 when the body was tessellated.
  int Run(KORTessStore& ioStore);
  void GetVertices(KORTessStore& ioStore) const;
  void GetEdges(KORTessStore& ioStore) const;
  void GetFaces(KORTessStore& ioStore);

private:
  struct Cell
  {
    int needed = 0;
    std::vector<double> points;
    std::vector<float> floats;
  };

  KORBRepBody* _body;
  KORTessSettings _settings;
  // Whether the edge was delivered as point numbers of its faces' meshes.
  bool GetEdgeAsPointsFace(size_t iEdge, KORTessStore& ioStore) const;

  int _done = 0;
  int _facesDelivered = 0;
  std::vector<Cell> _edges;
  std::vector<Cell> _faces;
  std::vector<KORTessMesh> _meshes;
};

#endif
