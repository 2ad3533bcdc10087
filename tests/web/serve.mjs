// Serves a folder on 127.0.0.1 with Python's static server, as a player
// would, on a free port; resolves to its address and a stop function.
import { spawn } from 'node:child_process';
import net from 'node:net';

function freePort() {
    return new Promise((resolve, reject) => {
        const server = net.createServer();
        server.once('error', reject);
        server.listen(0, '127.0.0.1', () => {
            const { port } = server.address();
            server.close(() => resolve(port));
        });
    });
}

export async function serve(folder) {
    const port = await freePort();
    const child = spawn('python3', ['-m', 'http.server', String(port), '--bind', '127.0.0.1'],
        { cwd: folder, stdio: 'ignore' });
    const url = `http://127.0.0.1:${port}/`;
    for (let i = 0; i < 100; ++i) {
        try {
            if ((await fetch(url)).ok) break;
        } catch {
            await new Promise((r) => setTimeout(r, 100));
        }
    }
    return { url, stop: () => child.kill() };
}
