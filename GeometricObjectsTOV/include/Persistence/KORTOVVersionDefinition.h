#ifndef KORTOVVersionDefinition_h
#define KORTOVVersionDefinition_h

#include <atomic>
#include <initializer_list>
#include <string>
#include <vector>

class KORBaseUnknown;
class KORTOVObject;
class KORTOVStream;
class KORTOVTypeMigration;

// What a version may hold for a persistent type: a creation function (a new empty object, returned as
// its interface), a writer and a reader of the type's record data in the version's format, and a
// correction run on every object of the type once the whole container has been read.
typedef KORBaseUnknown* (*KORTOVCreationFct)();
typedef void (*KORTOVStreamFct)(KORTOVObject& ioObject, KORTOVStream& ioStream);
typedef void (*KORTOVUnstreamFct)(KORTOVObject& ioObject, KORTOVStream& ioStream);
typedef void (*KORTOVCorrectionFct)(KORTOVObject& ioObject);

// One format version of the container stream: the banner written at the head of a stream, a version
// number, and per type number the type's migration (whether the version knows the type, and its
// functions in that version). A version's own list of known types is registered on its first query;
// functions registered at load come before it and are kept.
class KORTOVVersionDefinition
{
public:
  virtual ~KORTOVVersionDefinition();
  // Copies are refused when they are compiled, not when they run.
  KORTOVVersionDefinition(const KORTOVVersionDefinition&) = delete;
  KORTOVVersionDefinition& operator=(const KORTOVVersionDefinition&) = delete;

  virtual int GetVersionNumber() const = 0;

  // Registers the version's own types on the first call.
  void InitialisationRequired() const;

  void SetIdentifier(const char* iBanner);
  // The banner.
  const char* GetIdentifier() const { return _banner.c_str(); }
  int IsCurrent() const;
  // The current version (V2R4).
  static const KORTOVVersionDefinition* GetCurrent();
  // The version in which part documents are streamed (V2R4).
  static const KORTOVVersionDefinition* GetKORPartStreamVersion();
  // The registered version whose banner is exactly iBanner, or null.
  static const KORTOVVersionDefinition* QueryVersionDefinition(const char* iBanner);
  // Appends the creation function of a version to those QueryVersionDefinition knows; returns 1.
  static int RegisterVersionCreation(KORTOVVersionDefinition* (*iCreate)());

  // Makes the version know the type (a type already known keeps its functions); returns 1, 0 for a
  // negative type.
  int RegisterType(short iType);
  int IsARegisteredType(short iType) const;
  // Each registers the type, then sets one function (a null function, or a function set before,
  // raises internal error 1515 or 1516); returns 1.
  int RegisterConstructor(short iType, KORTOVCreationFct iCreate);
  int RegisterStreaming(short iType, KORTOVStreamFct iStream);
  int RegisterUnstreaming(short iType, KORTOVUnstreamFct iUnstream);
  int RegisterCorrection(short iType, KORTOVCorrectionFct iCorrection);

  // Each answers 0 with null results for a type the version does not know, else 1.
  // The creation function falls back to the current version's when the version has none of its own.
  int GetConstructor(short iType, KORTOVCreationFct& oCreate) const;
  int GetStreaming(short iType, KORTOVStreamFct& oStream) const;
  // oNeedsCorrection is 1 when the type has a correction in this version.
  int GetUnstreaming(short iType, KORTOVUnstreamFct& oUnstream, int& oNeedsCorrection) const;
  int GetCorrection(short iType, KORTOVCorrectionFct& oCorrection) const;

  // Registration of the versions and of the root container, done once when the library is loaded;
  // returns 28111966.
  static int MakeSureInitDone();

protected:
  KORTOVVersionDefinition();
  // Registers the types the version knows.
  virtual void InitialiseIfNecessary() = 0;
  // Registers each type of a list.
  void RegisterTypes(std::initializer_list<short> iTypes);

private:
  friend int KORWJBGeoAtExit();

  KORTOVTypeMigration* Migration(short iType) const;
  KORTOVTypeMigration& MigrationToSet(short iType);
  static void ForgetVersions();

  std::string _banner;
  std::vector<KORTOVTypeMigration*> _types;
  // 0 not yet, 1 under way (in the thread that holds the versions lock), 2 done.
  std::atomic<int> _initialised{0};

  static const KORTOVVersionDefinition* _Current;
  static int _MakeSureInitDone;
};

// Clean-up at allocator exit: the class definition table and the versions.
int KORWJBGeoAtExit();

#endif
