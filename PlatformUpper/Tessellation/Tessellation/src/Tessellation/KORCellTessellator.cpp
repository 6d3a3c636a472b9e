#include "KORCellTessellator.h"

#include "KORBRepBody.h"
#include "KORBRepEdge.h"
#include "KORBRepFace.h"
#include "KORTessBRepMesher.h"

KORCellTessellator::KORCellTessellator(const KORCell* iCell, double iSag, double iMaxAngle)
  : _cell(iCell), _sag(iSag), _maxAngle(iMaxAngle), _pointIter(_mesh), _stripIter(_mesh), _trianIter(_mesh)
{
}

KORCellTessellator::~KORCellTessellator() = default;

int KORCellTessellator::Run()
{
  _edge.clear();
  _edgeFloats.clear();
  _mesh.Clear();
  const KORTessBRepMesher mesher(_sag, _maxAngle);
  if (const KORBRepEdge* edge = KORBRepBody::EdgeFrom(_cell); edge && !edge->IsRemoved())
  {
    if (!mesher.EdgePolyline(*edge, _edge))
      return 0;
    _edgeFloats.assign(_edge.begin(), _edge.end());
    return 1;
  }
  if (const KORBRepFace* face = KORBRepBody::FaceFrom(_cell); face && !face->IsRemoved())
    return mesher.FaceMesh(*face, _mesh);
  return 0;
}

void KORCellTessellator::GetEdge(const KORCell* iEdge, long& oCount, const float*& oPoints) const
{
  const bool has = iEdge && iEdge == _cell && !_edgeFloats.empty();
  oCount = has ? static_cast<long>(_edgeFloats.size() / 3) : 0;
  oPoints = has ? _edgeFloats.data() : nullptr;
}

void KORCellTessellator::GetEdge(const KORCell* iEdge, long& oCount, const double*& oPoints) const
{
  const bool has = iEdge && iEdge == _cell && !_edge.empty();
  oCount = has ? static_cast<long>(_edge.size() / 3) : 0;
  oPoints = has ? _edge.data() : nullptr;
}

void KORCellTessellator::GetFace(const KORCell* iFace, int& oPlanar, KORTessPointIter*& oPoints,
                                 KORTessStripeIter*& oStrips, KORTessTrianIter*& oTriangles)
{
  const bool has = iFace && iFace == _cell && _mesh.GetNumberOfPoints() > 0;
  oPlanar = has ? _mesh.planar : 0;
  oPoints = has ? &_pointIter : nullptr;
  oStrips = has ? &_stripIter : nullptr;
  oTriangles = has ? &_trianIter : nullptr;
}
