#ifndef KORBrpObjectTable_h
#define KORBrpObjectTable_h

#include <unordered_map>

class KORBrpRoot;

// The items of the read under way, by element number. Each read of a graph has its own table (a
// bridge's graph read inside another read as well) and it is gone on every exit; element numbers are
// keys, never indices, so a number read from damaged bytes allocates nothing.
class KORBrpObjectTable
{
public:
  static void Open();
  static void Reserve(unsigned long iSize);
  static void Close();
  static void Set(unsigned long iElement, KORBrpRoot* iItem);
  static KORBrpRoot* Get(unsigned long iElement);

  // The table of one read: current while the object lives, the previous one back afterwards.
  class Scope
  {
  public:
    Scope();
    ~Scope();
    Scope(const Scope&) = delete;
    Scope& operator=(const Scope&) = delete;

  private:
    std::unordered_map<unsigned long, KORBrpRoot*>* _previous;
    bool _previousOwns;
    std::unordered_map<unsigned long, KORBrpRoot*> _table;
  };

private:
  static std::unordered_map<unsigned long, KORBrpRoot*>* _current;
  static bool _ownsCurrent;
};

#endif
