#!/usr/bin/env python3
"""Serves a folder of static files on 127.0.0.1 only, on the port given or a free one, and prints
its address; the browser build is such a folder. Files go gzipped to a browser that takes it.
    serve.py FOLDER [PORT]"""

import functools
import gzip
import http.server
import io
import os
import sys
import threading


class Handler(http.server.SimpleHTTPRequestHandler):
    # A browser compiles the program while it downloads only when it is served as wasm.
    extensions_map = {**http.server.SimpleHTTPRequestHandler.extensions_map,
                      ".wasm": "application/wasm", ".js": "text/javascript"}
    # The program is about a third of its size gzipped; a file is compressed once for each time
    # it changes, kept by its path, size and modification time.
    _gzipped = {}
    _gzipped_lock = threading.Lock()

    def send_head(self):
        path = self.translate_path(self.path)
        if "gzip" not in self.headers.get("Accept-Encoding", "") or not os.path.isfile(path):
            return super().send_head()
        status = os.stat(path)
        key = (path, status.st_size, status.st_mtime_ns)
        with self._gzipped_lock:
            body = self._gzipped.get(key)
            if body is None:
                with open(path, "rb") as file:
                    body = gzip.compress(file.read(), 6)
                self._gzipped[key] = body
        self.send_response(200)
        self.send_header("Content-Type", self.guess_type(path))
        self.send_header("Content-Encoding", "gzip")
        self.send_header("Content-Length", str(len(body)))
        self.send_header("Vary", "Accept-Encoding")
        self.send_header("Last-Modified", self.date_time_string(int(status.st_mtime)))
        self.end_headers()
        return io.BytesIO(body)

    def log_message(self, format, *args):
        pass


def start(folder, handler=Handler, port=0):
    """A server for the folder on 127.0.0.1, answering on threads of its own until the program
    ends; returns it."""
    server = http.server.ThreadingHTTPServer(("127.0.0.1", port),
                                             functools.partial(handler, directory=folder))
    server.daemon_threads = True
    return server


def main():
    if len(sys.argv) not in (2, 3):
        sys.exit(__doc__.split("\n", 2)[2].strip())
    folder = sys.argv[1]
    port = int(sys.argv[2]) if len(sys.argv) == 3 else 0
    with start(folder, port=port) as server:
        print(f"Serving {folder} at http://127.0.0.1:{server.server_port}/ (Ctrl+C stops)",
              flush=True)
        try:
            server.serve_forever()
        except KeyboardInterrupt:
            pass


if __name__ == "__main__":
    main()
