// The player's folder in the browser: HOME (settings, best score and its
// replay) lives in IndexedDB. It is read before the program starts, written
// back after every file the program closes or renames there, and flushed
// when the page is hidden or closed. Trouble is said on the page through
// Module.problem, and the game goes on without keeping its files.
Module.preRun = Module.preRun || [];
Module.preRun.push(function () {
    var home = '/home/web_user'; // emscripten's HOME
    var syncing = false, again = false, retried = false;
    function say(what, error) {
        if (Module.problem) Module.problem(what + ' (' + (error && (error.name && error.message
            ? error.name + ': ' + error.message : error.message || error.name || error)) + ')');
    }
    // IDBFS loses its failures. Its request handlers hand on this.error, but
    // in those arrow functions this is not the request, so a write that
    // failed is reported as done; and nothing listens for a transaction's
    // abort, which is how a full storage refuses a write (QuotaExceededError
    // when it commits), so that sync never calls back: the game's fsync waits
    // for it forever and every later write here waits behind it. Each step
    // that opens a transaction is made to watch it, and reports its first
    // error or its abort, once.
    function watched(step, answers) {
        return function () {
            var args = Array.prototype.slice.call(arguments);
            var callback = args.pop(), failure = null, called = false;
            function finish(error, result) {
                if (called) return;
                called = true;
                error = error || failure;
                if (!error && answers && !result) error = new Error('IndexedDB gave no answer');
                callback(error || null, result);
            }
            var transaction = IDBDatabase.prototype.transaction;
            IDBDatabase.prototype.transaction = function () {
                var made = transaction.apply(this, arguments);
                made.addEventListener('error', function (event) {
                    failure = failure || event.target.error || made.error;
                });
                made.addEventListener('abort', function () {
                    finish(failure || made.error || new DOMException('the transaction was aborted', 'AbortError'));
                });
                return made;
            };
            try {
                step.apply(this, args.concat(finish));
            } catch (error) {
                finish(error);
            } finally {
                IDBDatabase.prototype.transaction = transaction;
            }
        };
    }
    // A database that will not open (no room for it, say) is reported by its
    // request's error, where IDBFS would go on without it into a TypeError.
    function opened(getDB) {
        return function (name, callback) {
            var request = null, open = IDBFactory.prototype.open;
            IDBFactory.prototype.open = function () { return request = open.apply(this, arguments); };
            try {
                getDB(name, function (error, db) {
                    callback(error || (db ? null : request && request.error || new Error('IndexedDB would not open')), db);
                });
            } finally {
                IDBFactory.prototype.open = open;
            }
        };
    }
    if (typeof IDBDatabase != 'undefined' && typeof IDBFactory != 'undefined') {
        IDBFS.getDB = opened(IDBFS.getDB);
        IDBFS.getRemoteSet = watched(IDBFS.getRemoteSet, true);
        IDBFS.reconcile = watched(IDBFS.reconcile, false);
    }
    function write() {
        if (syncing) { again = true; return; }
        syncing = true;
        FS.syncfs(false, function (error) {
            syncing = false;
            // A file renamed or removed while the sync read the folder fails
            // it with an FS error; once more sees the folder as it is now.
            retried = error instanceof FS.ErrnoError && !retried;
            if (retried) {
                again = true;
            } else {
                if (error) say('ベストスコアと設定をブラウザに保存できません / the best score and settings cannot be saved to the browser storage', error);
                if (Module.onSaved) Module.onSaved(error);
            }
            if (again) { again = false; write(); }
        });
    }
    Module.flushStorage = write;
    function inHome(path) { return typeof path == 'string' && path.indexOf(home + '/') == 0; }
    var close = FS.close;
    FS.close = function (stream) {
        var wrote = stream && (stream.flags & 3) != 0 && inHome(stream.path);
        var result = close.apply(this, arguments);
        if (wrote) write();
        return result;
    };
    var rename = FS.rename;
    FS.rename = function (from, to) {
        var result = rename.apply(this, arguments);
        if (inHome(to)) write();
        return result;
    };
    addEventListener('pagehide', write);
    document.addEventListener('visibilitychange', function () {
        if (document.visibilityState == 'hidden') write();
    });
    try {
        FS.mount(IDBFS, {}, home);
    } catch (error) {
        say('ブラウザの保存領域を使えません / browser storage unavailable', error);
        return;
    }
    addRunDependency('nupurika-storage');
    FS.syncfs(true, function (error) {
        if (error) say('ブラウザの保存領域を読めません / cannot read the browser storage', error);
        removeRunDependency('nupurika-storage');
    });
});
