#ifndef KORMakeLods_h
#define KORMakeLods_h

#include "KORLodMesh.h"

#include <vector>

// Levels of detail of a mesh by vertex clustering: for each reduction ratio r (0 < r < 1) a mesh with
// at most (1 - r) times the triangles of iMesh (strips and fans counted as their triangles), made by
// merging the vertices that fall in one cell of a grid into their mean and dropping the triangles that
// collapse; the cell is the finest that reaches the ratio. Each level's sag is the largest distance by
// which a vertex moved (never below iSag). ioCount asks for that many levels (ratios in iRatios) and
// answers how many were made: the levels stop at the first ratio that is not in (0, 1), not above the
// former one, or that no cell reaches with a triangle left. Levels carry triangles only, with normals
// when iMesh has one per point. Answers false, with no level, for a mesh whose arrays do not agree or
// hold a value not finite. iOptions is kept for callers that pass one.
bool MakeLods(const KORLodMesh& iMesh, int& ioCount, const float* iRatios, float iSag, int iOptions,
              std::vector<float>& oSags, std::vector<KORLodMesh>& oMeshes);

// Frees the levels MakeLods made.
void ClearLods(std::vector<float>& ioSags, std::vector<KORLodMesh>& ioMeshes);

#endif
