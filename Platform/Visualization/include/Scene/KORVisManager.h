#ifndef KORVisManager_h
#define KORVisManager_h

// The visualisation manager: a commit asks the viewers to redraw; here it is counted by the current
// scene.
class KORVisManager
{
public:
  static KORVisManager* GetVisManager();
  // 0; counted by the current scene when there is one.
  int Commit();

private:
  KORVisManager() = default;
};

#endif
