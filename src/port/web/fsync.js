// fsync in the page: the player's folder is synced to IndexedDB and the
// program waits for it, so a best score counts as kept only once the browser
// has it. Emscripten's own fd_sync hands its EIO to Asyncify's wakeUp wrapped
// in a function, which reaches the program as 0: a sync that failed (the
// browser storage full) looked like a success, and the game took its best
// score for saved.
mergeInto(LibraryManager.library, {
    fd_sync__sig: 'ii',
    fd_sync__deps: ['$SYSCALLS', '$Asyncify'],
    fd_sync: function (fd) {
        var stream;
        try {
            stream = SYSCALLS.getStreamFromFD(fd);
        } catch (error) {
            if (!(error instanceof FS.ErrnoError)) throw error;
            return error.errno;
        }
        return Asyncify.handleSleep(function (wakeUp) {
            var mount = stream.node.mount;
            if (!mount.type.syncfs) {
                wakeUp(0);
                return;
            }
            mount.type.syncfs(mount, false, function (error) {
                wakeUp(error ? {{{ cDefine('EIO') }}} : 0);
            });
        });
    },
});
