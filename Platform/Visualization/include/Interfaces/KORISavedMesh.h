#ifndef KORISavedMesh_h
#define KORISavedMesh_h

#include "KORInterfaceMacros.h"

class KORGraphicPrimitive;

extern const IID IID_KORISavedMesh;

// Meshes of a cell kept for the tessellation settings (three reals A, B, C and a side D) that made
// them: a primitive or an array of primitives per key.
class KORISavedMesh : public KORBaseUnknown
{
  KORDeclareInterface(KORISavedMesh)

public:
  virtual KORGraphicPrimitive* GetMesh(double iKeyA, double iKeyB, double iKeyC, int iKeyD) = 0;
  virtual void SetMesh(KORGraphicPrimitive* iPrimitive, double iKeyA, double iKeyB, double iKeyC, int iKeyD) = 0;
  virtual void CleanMeshes() = 0;
  virtual KORGraphicPrimitive** GetMeshArray(int& oCount, double iKeyA, double iKeyB, double iKeyC, int iKeyD) = 0;
  virtual void SetMeshArray(KORGraphicPrimitive** iPrimitives, int iCount, double iKeyA, double iKeyB, double iKeyC,
                            int iKeyD) = 0;
};

KORDeclareHandler(KORISavedMesh, KORBaseUnknown);

#endif
