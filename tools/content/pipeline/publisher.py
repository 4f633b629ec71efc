"""Writes the bundles that ship with the game and the tree that the content host serves."""

import json
import os
from pathlib import Path

from . import bundles, catalog, files


class Publisher:
    def __init__(self, output, app_version):
        self.shipped = output / "shipped"
        self.host = output / "host"
        self.server = output / "server"
        self.hosted = self.host / "spa/android/live" / app_version / "bundle" / catalog.CONTENT_VERSION / "default"
        self.record = output / "cache" / "published.pickle"
        self.previous = files.recall(self.record, {})
        self.written = {}

    def publish(self, all_bundles, server_content):
        self.record.unlink(missing_ok=True)  # After an interruption it would vouch for the wrong files.
        crc_list = []
        headers = {name: [] for name in catalog.HEADERS}
        for name, entries in all_bundles.items():
            crc = bundles.digest(entries)
            if catalog.is_shipped(name):
                self._write_bundle(self.shipped / name, entries, crc)
                crc_list.append({"fileName": name, "crc": crc})
            if header := catalog.header_of(name):
                headers[header].append(self._host_bundle(name, entries, crc))

        self._write_text(self.shipped / "crcList", json.dumps({"files": crc_list}, indent=1))
        for name, assets in headers.items():
            # The game resolves a url without a scheme against the header's own address, so any host can serve this.
            self._write_text(self.hosted / name, json.dumps({"assets": assets, "forceUpdate": False, "url": ""}, indent=1))
        self._write_text(self.server / "server.json", server_content)
        self._remove_leftovers()
        files.remember(self.record, self.written)

    def outputs(self):
        return files.files_below(self.shipped) + files.files_below(self.host) + files.files_below(self.server)

    def _host_bundle(self, name, entries, crc):
        bundle, manifest = self.hosted / name, self.hosted / f"{name}.manifest"
        self._write_bundle(bundle, entries, crc)
        self._write_text(manifest, "".join(f"{line}\n" for line in (f"CRC: {crc}", *entries)))
        return {
            "assetName": name,
            "manifestName": manifest.name,
            "assetCRC": crc,
            "assetSize": bundle.stat().st_size,
            "manifestSize": manifest.stat().st_size,
            "downloadOnInit": catalog.is_shipped(name),
        }

    def _write_bundle(self, path, entries, crc):
        self._write(path, crc, lambda: bundles.pack(entries))

    def _write_text(self, path, text):
        self._write(path, text, text.encode)

    def _write(self, path, identity, make_bytes):
        if self.previous.get(path) != (identity, files.fingerprint([path])):
            files.write_atomically(path, make_bytes())
        self.written[path] = (identity, files.fingerprint([path]))

    def _remove_leftovers(self):
        for path in self.outputs():
            if Path(path) not in self.written:
                os.remove(path)
