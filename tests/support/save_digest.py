"""A save in the preferences is written with a digest of its texts, and a start takes it whole only where the digest
matches. A test that gives a save what a player would have there writes the digest as the game does: a CRC-32 of each
text of the save, its record, its number, the grant notes, the tracking record and the store orders delivered, in that
order, an absent one as an empty one."""
import sqlite3
import zlib
from contextlib import closing

PARTS = ('userData', 'userData.number', 'grantNotes', 'trackingData', 'receivedTransactions')


def digest_of(texts):
    return ' '.join(f'{zlib.crc32(text.encode()):08x}' for text in texts)


def write_record(file, record):
    """Writes the record text as the save in the preferences file, with the digest that the game would write beside
    it."""
    with closing(sqlite3.connect(file)) as store, store:
        held = dict(store.execute(f'SELECT key, value FROM entries WHERE key IN ({",".join("?" * len(PARTS))})',
                                  PARTS).fetchall())
        held['userData'] = record
        store.execute("UPDATE entries SET value = ? WHERE key = 'userData'", (record,))
        store.execute("INSERT OR REPLACE INTO entries (key, value) VALUES ('userData.digest', ?)",
                      (digest_of(held.get(part) or '' for part in PARTS),))
