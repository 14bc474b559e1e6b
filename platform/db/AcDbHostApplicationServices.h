// The host's application services: which database commands work on.
#pragma once

class AcDbDatabase;

class AcDbHostApplicationServices {
public:
  // May be null; callers cope.
  AcDbDatabase *workingDatabase() const { return mWorkingDatabase; }
  void setWorkingDatabase(AcDbDatabase *db) { mWorkingDatabase = db; }

private:
  AcDbDatabase *mWorkingDatabase = nullptr;
};

AcDbHostApplicationServices *acdbHostApplicationServices();
