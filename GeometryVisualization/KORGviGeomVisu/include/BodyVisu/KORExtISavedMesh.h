#ifndef KORExtISavedMesh_h
#define KORExtISavedMesh_h

#include "KORExtensionAdapter.h"

#include <vector>

class KORGraphicPrimitive;

// The meshes saved on a B-rep face or edge (KORISavedMesh, on "KORMKBody", "KORMKFace", "KORMKEdge"):
// at most five entries, oldest first, each a primitive or an array of primitives with the three real
// settings (A, B, C) and the side (D) that made it, holding one reference on each primitive. An entry
// matches a key when its reals are within 1e-6 of the key's and, for a key D other than 0, its D is the
// key's. On a body nothing is kept: CleanMeshes empties the caches of the body's edges and faces.
class KORExtISavedMesh : public KORExtensionAdapter
{
  KORDeclareClass

public:
  static constexpr int MaxEntries = 5;
  static constexpr double KeyTolerance = 1e-6;

  KORExtISavedMesh();
  explicit KORExtISavedMesh(KORBaseUnknown* iExtended);
  ~KORExtISavedMesh() override;

  // No reference is given with the primitive (or the array) answered.
  KORGraphicPrimitive* GetMesh(double iKeyA, double iKeyB, double iKeyC, int iKeyD);
  void SetMesh(KORGraphicPrimitive* iPrimitive, double iKeyA, double iKeyB, double iKeyC, int iKeyD);
  void CleanMeshes();
  KORGraphicPrimitive** GetMeshArray(int& oCount, double iKeyA, double iKeyB, double iKeyC, int iKeyD);
  void SetMeshArray(KORGraphicPrimitive** iPrimitives, int iCount, double iKeyA, double iKeyB, double iKeyC,
                    int iKeyD);

  int GetEntryCount() const { return static_cast<int>(_entries.size()); }

  // The creation function registered with the dictionary: the extension linked to the object, made
  // once.
  static KORExtensionAdapter* CreateLinked(KORBaseUnknown* iObject);

private:
  struct Entry
  {
    double a;
    double b;
    double c;
    int d;
    KORGraphicPrimitive* primitive = nullptr;
    std::vector<KORGraphicPrimitive*> array;
  };

  bool IsOnBody() const;
  int Find(double iKeyA, double iKeyB, double iKeyC, int iKeyD) const;
  // Frees the slot for a new entry of that key: the matching entry, else the oldest of a full cache.
  void MakeRoom(double iKeyA, double iKeyB, double iKeyC, int iKeyD);
  static void Free(Entry& ioEntry);

  std::vector<Entry> _entries;
};

#endif
