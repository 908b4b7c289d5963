# SPDX-FileCopyrightText: 2026 Kravelon developers
# SPDX-License-Identifier: MIT

"""Serves a folder on 127.0.0.1, on a free port, and writes the page's address as the first
line of standard output. The .wasm goes as application/wasm, which the browser's streaming
compilation asks for; nothing is cached, so that each session gets the files as built.

Usage: serve_page.py FOLDER
"""

import functools
import http.server
import sys


class Handler(http.server.SimpleHTTPRequestHandler):
    extensions_map = {
        **http.server.SimpleHTTPRequestHandler.extensions_map,
        ".wasm": "application/wasm",
        ".mjs": "text/javascript",
        ".js": "text/javascript",
        ".webmanifest": "application/manifest+json",
    }

    def end_headers(self):
        self.send_header("Cache-Control", "no-store")
        super().end_headers()

    def log_message(self, *args):
        pass


def main():
    handler = functools.partial(Handler, directory=sys.argv[1])
    with http.server.ThreadingHTTPServer(("127.0.0.1", 0), handler) as server:
        print(f"http://127.0.0.1:{server.server_address[1]}/", flush=True)
        server.serve_forever()


if __name__ == "__main__":
    main()
