"""Usage: ftp_server.py FOLDER PORT LOGIN

Serves the folder on loopback, read only, until standard input closes. Prints the port, the password, and then the
path of each download, one to a line.
"""

import logging
import os
import secrets
import socket
import sys
import threading

from pyftpdlib.authorizers import DummyAuthorizer
from pyftpdlib.handlers import FTPHandler
from pyftpdlib.servers import FTPServer

folder, port, login = sys.argv[1:]
password = secrets.token_hex(12)
parent = socket.socket(fileno=sys.stdin.fileno())


class Handler(FTPHandler):
    authorizer = DummyAuthorizer()
    auth_failed_timeout = 0.001

    def ftp_RETR(self, file):
        try:
            parent.send(os.fsencode(os.path.relpath(file, folder)) + b"\n", socket.MSG_DONTWAIT)
        except BlockingIOError:
            pass  # Nobody is reading the list.
        return super().ftp_RETR(file)


def leave_with_parent():
    try:
        parent.recv(1)
    finally:
        os._exit(0)


logging.basicConfig(level=logging.ERROR)
Handler.authorizer.add_user(login, password, folder)
try:
    server = FTPServer(("127.0.0.1", int(port)), Handler)
except OSError as problem:
    sys.exit(f"FTP port {port}: {problem}")
print(server.address[1], password, sep="\n", flush=True)
threading.Thread(target=leave_with_parent, daemon=True).start()
server.serve_forever()
