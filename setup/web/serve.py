#!/usr/bin/env python3
"""Serves a folder of static files on 127.0.0.1 only, on the port given or a free one, and prints
its address; the browser build is such a folder.
    serve.py FOLDER [PORT]"""

import functools
import http.server
import sys


class Handler(http.server.SimpleHTTPRequestHandler):
    # A browser compiles the program while it downloads only when it is served as wasm.
    extensions_map = {**http.server.SimpleHTTPRequestHandler.extensions_map,
                      ".wasm": "application/wasm", ".js": "text/javascript"}

    def log_message(self, format, *args):
        pass


def main():
    if len(sys.argv) not in (2, 3):
        sys.exit(__doc__.split("\n", 2)[2].strip())
    folder = sys.argv[1]
    port = int(sys.argv[2]) if len(sys.argv) == 3 else 0
    handler = functools.partial(Handler, directory=folder)
    with http.server.ThreadingHTTPServer(("127.0.0.1", port), handler) as server:
        print(f"Serving {folder} at http://127.0.0.1:{server.server_port}/ (Ctrl+C stops)",
              flush=True)
        try:
            server.serve_forever()
        except KeyboardInterrupt:
            pass


if __name__ == "__main__":
    main()
