#ifndef KORTessEdgeIter_h
#define KORTessEdgeIter_h

#include <utility>
#include <vector>

class KORFace;

// An edge as point numbers of the meshes of its faces (one or two), from its start to its end vertex:
// the same points under their number in each face's mesh.
class KORTessEdgeIter
{
public:
  KORTessEdgeIter(KORFace* iFirstFace, std::vector<int> iFirstPoints, KORFace* iSecondFace,
                  std::vector<int> iSecondPoints)
    : _faces{iFirstFace, iSecondFace}, _points{std::move(iFirstPoints), std::move(iSecondPoints)}
  {
  }

  int GetNumberOfPoints() const { return static_cast<int>(_points[0].size()); }
  // The face iFace (1 or 2); null for a second face of an edge that bounds one.
  KORFace* GetFace(int iFace) const { return iFace == 1 || iFace == 2 ? _faces[iFace - 1] : nullptr; }
  // The point numbers in the mesh of face iFace (1 or 2), GetNumberOfPoints of them; nothing for
  // another number or a missing face.
  void GetEdgeNuPts(int iFace, int* oPoints) const;

private:
  KORFace* _faces[2];
  std::vector<int> _points[2];
};

#endif
