#ifndef KORGviGoldenRoot_h
#define KORGviGoldenRoot_h

#include "KORRootContainerTOV.h"
#include "KORTOVObject.h"

#include <filesystem>
#include <fstream>
#include <sstream>
#include <vector>

// A golden container file of the repository loaded into a new root that is closed at the end of the
// scope.
class KORGviGoldenRoot
{
public:
  explicit KORGviGoldenRoot(const char* iRelativePath) : _root(new KORRootContainerTOV(KORTOVExplicit))
  {
    std::ifstream file(std::filesystem::path(KOR_SOURCE_DIR) / iRelativePath, std::ios::binary);
    std::stringstream bytes;
    bytes << file.rdbuf();
    std::istringstream stream(bytes.str());
    const KORTOVVersionDefinition* version = nullptr;
    _root->ReadFile(stream, &version);
    loaded = version != nullptr;
  }
  ~KORGviGoldenRoot()
  {
    _root->RemoveAll();
    if (KORBaseUnknown* itf = _root->GetInterface())
      itf->Release();
  }
  KORGviGoldenRoot(const KORGviGoldenRoot&) = delete;
  KORGviGoldenRoot& operator=(const KORGviGoldenRoot&) = delete;

  KORRootContainerTOV* Root() const { return _root; }
  // The objects of the root's containers, each once.
  std::vector<KORTOVObject*> Objects() const
  {
    std::vector<KORTOVObject*> objects;
    for (KORTOVContainer* container :
         {static_cast<KORTOVContainer*>(_root), static_cast<KORTOVContainer*>(_root->GetImplicitContainer())})
    {
      KORTOVObject* first = container ? container->GetFirstInternal() : nullptr;
      for (KORTOVObject* object = first; object;)
      {
        objects.push_back(object);
        object = object->Next();
        if (object == first)
          break;
      }
    }
    return objects;
  }
  bool loaded = false;

private:
  KORRootContainerTOV* _root;
};

#endif
