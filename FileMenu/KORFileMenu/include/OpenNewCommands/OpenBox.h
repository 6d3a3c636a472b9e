#ifndef OpenBox_h
#define OpenBox_h

#include "KORCommand.h"
#include "KORUnicodeString.h"

#include <string>
#include <vector>

class KORBoxNotify;
class KORFMFileOpen;
class KORStorageManager;

// The File Open command: without a list of files it shows the file dialog, one filter per type that
// can be opened; with one it opens the files listed. Each file is shown again when already loaded
// (read again when modified and the user agrees), else read into a new document with its editor.
// Failures are shown as the errors of the catalog "KORFMSaveLoadError"; a file that does not exist
// stops the files after it.
class OpenBox : public KORCommand
{
public:
  // What became of one file.
  enum Result
  {
    ShownAgain = -1,
    Done = 0,
    CannotRead = 1,
    NoEditor = 2,
    NoFile = 3,
    NoDocument = 4,
    LoadError = 5,
    SameDocumentOtherFile = 7
  };

  // iFiles: names separated by blanks, each ending in an openable type's extension; null or empty
  // shows the dialog.
  explicit OpenBox(const KORUnicodeString* iFiles);
  ~OpenBox() override;

  KORStatusChangeRC Activate(KORCommand* iFromClient, KORNotification* iNotification) override;
  KORStatusChangeRC Cancel(KORCommand* iFromClient, KORNotification* iNotification) override;

  void ok(KORCallbackEvent iEvent, void* iFrom, KORNotification* iNotification, KORCallbackData iData,
          KORCallback iCallback);
  void cancel(KORCallbackEvent iEvent, void* iFrom, KORNotification* iNotification, KORCallbackData iData,
              KORCallback iCallback);

  // The types offered: the late types with an editor, less those the release leaves out.
  static std::vector<std::string> OpenableTypes();
  // The names of a list of files (see the constructor); oBadName is set when a name ends in an
  // extension that no openable type has.
  static std::vector<KORUnicodeString> SplitFileList(const std::string& iList,
                                                     const std::vector<std::string>& iTypes, bool& oBadName);

  KORFMFileOpen* GetDialog() const { return _dialog; }
  int GetResult() const { return _result; }
  const std::vector<KORUnicodeString>& GetFiles() const { return _files; }

private:
  void DropBrokenLinks();
  void ShowDialog();
  void OpenList();
  int lecture();
  int OpenPath(KORUnicodeString iPath, int iReadOnly);
  int ReadFile();
  void ManageErrors();
  void ResolveApplication();

  KORStorageManager* _manager = nullptr;
  KORFMFileOpen* _dialog = nullptr;
  std::vector<KORUnicodeString> _filterNames;
  std::vector<KORUnicodeString> _filterPatterns;
  std::vector<KORUnicodeString> _files;
  KORUnicodeString _fileList;
  KORUnicodeString _documentType;
  KORUnicodeString _path;
  int _readOnly = 0;
  int _reload = 0;
  int _shown = 0;
  int _interrupted = 0;
  std::size_t _next = 0;
  int _result = Done;
};

// The factory the command framework calls for "OpenBox"; iFiles may be null.
extern "C" KORCommand* fctCreateOpenBox(KORUnicodeString* iFiles);

#endif
