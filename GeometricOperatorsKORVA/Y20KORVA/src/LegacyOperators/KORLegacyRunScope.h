#ifndef KORLegacyRunScope_h
#define KORLegacyRunScope_h

#include <vector>

struct KORLegacyIdentity;

// The legacy model's current model and the temporary elements of a run: the current model found at
// the start comes back, and the temporary elements are erased, on every exit. Erase() erases them at
// once and answers the first failed status (the normal end of a run tests it; an error path does not).
class KORLegacyRunScope
{
public:
  KORLegacyRunScope();
  ~KORLegacyRunScope();
  KORLegacyRunScope(const KORLegacyRunScope&) = delete;
  KORLegacyRunScope& operator=(const KORLegacyRunScope&) = delete;

  void AddTemporary(const KORLegacyIdentity& iIdentity);
  void AddTemporary(int iModel, int iElement);
  int Erase();

private:
  struct Temporary
  {
    int model;
    int element;
  };
  std::vector<Temporary> _temporaries;
  int _current;
};

#endif
