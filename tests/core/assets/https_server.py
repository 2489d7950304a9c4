"""Serves a folder over HTTPS on loopback until its standard input closes.

Usage: https_server.py FOLDER WORK_DIR
WORK_DIR receives the self-signed certificate (cert.pem), a line for each request (requests) and, once the server
is listening, its port (port).
"""
import http.server
import os
import ssl
import subprocess
import sys
import threading

folder = os.path.abspath(sys.argv[1])
os.chdir(sys.argv[2])


class Handler(http.server.SimpleHTTPRequestHandler):
    def __init__(self, *args):
        super().__init__(*args, directory=folder)

    def do_GET(self):
        with open("requests", "a") as requests:
            requests.write(self.path[1:] + ",")
        super().do_GET()

    def log_message(self, *_):
        pass


subprocess.run(
    "openssl req -x509 -newkey ec -pkeyopt ec_paramgen_curve:P-256 -nodes -keyout key.pem -out cert.pem -days 1"
    " -subj /CN=store -addext subjectAltName=IP:127.0.0.1".split(), check=True, capture_output=True)
context = ssl.SSLContext(ssl.PROTOCOL_TLS_SERVER)
context.load_cert_chain("cert.pem", "key.pem")
server = http.server.ThreadingHTTPServer(("127.0.0.1", 0), Handler)
server.socket = context.wrap_socket(server.socket, server_side=True)
threading.Thread(target=server.serve_forever, daemon=True).start()

with open("port.new", "w") as port:
    port.write(str(server.server_port))
os.rename("port.new", "port")
sys.stdin.read()
